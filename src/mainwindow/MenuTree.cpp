/*
 * Builds the one list of menu items that the menu code starts from. The first call of mainMenuTree
 * fills a vector from literals, then a pass over it sets the few properties that the literals do
 * not carry, and later calls return the same vector. MenuState takes the hidden and disabled flags
 * and the parent names from it, so an edit here changes the state after a reset, while menuCaption
 * reads the captions straight from it.
 */
#include "mainwindow/MenuTree.h"

namespace {
// Leaves hidden, disabled and shortcut at the defaults of MenuEntry, so the entry starts visible
// and enabled. The texts are read as Latin-1, one character per byte, so a literal with multi-byte
// characters would come out garbled.
MenuEntry item(const char* name, const char* caption, const char* parent)
{
    MenuEntry e;
    e.name = QString::fromLatin1(name);
    e.caption = QString::fromLatin1(caption);
    e.parent = QString::fromLatin1(parent);
    return e;
}
// The flag is set on this entry alone, not on the items below it. mnuStatus is hidden while its
// three items are not, so showing mnuStatus is enough to bring them within reach again.
MenuEntry hiddenItem(const char* name, const char* caption, const char* parent)
{
    MenuEntry e = item(name, caption, parent);
    e.hidden = true;
    return e;
}
}

const std::vector<MenuEntry>& mainMenuTree()
{
    // A static local is initialised once, on the first call, even when several threads arrive
    // together. The returned reference therefore stays valid for later calls, and callers need not
    // copy the vector.
    static const std::vector<MenuEntry> tree = [] {
        // The names are keys: they must be unique, because a second entry of the same name would
        // replace the first in the hash of MenuState, and their case counts, as in
        // mnunew_BlankCert. A parent must be empty or the exact name of another entry, or
        // MenuState::reachable throws on the way up. ModeSwitches builds mnuFY0 to mnuFY3 from an
        // index, so these four must keep their numbering. The ampersand stands before the access
        // key: "FY 2003-200&4" is reached with 4.
        std::vector<MenuEntry> t = {
            item("mnuFile", "&File", ""),
            item("mnuNew_Import", "&Import", "mnuFile"),
            item("mnuNew_ImportASCII", "&ASCII File", "mnuNew_Import"),
            item("mnuNew_ImportCertified", "&Certified Data", "mnuNew_Import"),
            item("mnuNew_Export", "&Export", "mnuFile"),
            item("mnuNew_ExportASCII", "&ASCII File", "mnuNew_Export"),
            item("mnuNew_ExportCertified", "&Certified Data", "mnuNew_Export"),
            hiddenItem("mnuNew_Sep1", "-", "mnuFile"),
            item("mnuNew_Print", "&Print", "mnuFile"),
            item("mnuNew_Reports", "&Reports", "mnuNew_Print"),
            item("mnuNew_BlankReports", "&Blank Reports", "mnuNew_Print"),
            item("mnuNew_Certification", "&Certification", "mnuNew_Print"),
            item("mnunew_BlankCert", "Blan&k Certification", "mnuNew_Print"),
            item("mnu_Coe_Certification", "COE C&ertification", "mnuNew_Print"),
            item("mnuNew_SummaryPrint", "&Summary", "mnuNew_Print"),
            item("mnuPrintCertException", "Certification E&xception", "mnuNew_Print"),
            item("mnuCertCounty", "&County", "mnuPrintCertException"),
            item("mnuCertDistrict", "&District", "mnuPrintCertException"),
            item("mnuCertCharter", "C&harter", "mnuPrintCertException"),
            item("mnuCertTax", "&Auditor", "mnuPrintCertException"),
            item("mnuCertSELPA", "&SELPA", "mnuPrintCertException"),
            hiddenItem("mnuNew_Sep1s", "-", "mnuNew_Print"),
            hiddenItem("mnu_CtyLimits", "C&ounty Revenue Limits", "mnuNew_Print"),
            hiddenItem("mnu_DstLimits", "&District Revenue Limits", "mnuNew_Print"),
            hiddenItem("mnu_CharterLmt", "Ch&arter Revenue Limits", "mnuNew_Print"),
            hiddenItem("mnu_ROCP", "&ROCP", "mnuNew_Print"),
            item("mnuSelpaReports", "SEL&PA", "mnuNew_Print"),
            hiddenItem("mnuAB602Report", "&AB 602 Estimate", "mnuSelpaReports"),
            item("mnuNPSLCIEstimateReport", "&NPS/LCI Estimate", "mnuSelpaReports"),
            item("mnuInfantEntitlementReport", "&Infant Entitlement", "mnuSelpaReports"),
            hiddenItem("mnuECPrep", "&Extraordinary Cost Pool", "mnuSelpaReports"),
            item("mnuSNFPrintEstimate", "&SNF Estimate", "mnuSelpaReports"),
            hiddenItem("mnuSepStatus", "-", "mnuNew_Print"),
            hiddenItem("mnuStatus", "&LEA Status  Report", "mnuNew_Print"),
            item("mnuAttendanceStatus", "&Attendance", "mnuStatus"),
            item("mnuRevenueStatus", "&Revenue", "mnuStatus"),
            item("mnuSelpaStatus", "&SELPA", "mnuStatus"),
            item("mnuNew_PrinterSetup", "Printer Set&up", "mnuFile"),
            item("mnuNew_Sep2", "-", "mnuFile"),
            item("mnuNew_Logout", "&Logout", "mnuFile"),
            item("mnuNew_Exit", "E&xit", "mnuFile"),
            item("mnuPeriod", "&Period", ""),
            item("mnuPeriod_P1", "P-&1", "mnuPeriod"),
            item("mnuPeriod_P2", "P-&2", "mnuPeriod"),
            item("mnuPeriod_Annual", "&Annual", "mnuPeriod"),
            item("mnu_PY_sep", "-", "mnuPeriod"),
            item("mnu_PY_Corrected", "&Corrected", "mnuPeriod"),
            item("mnu_PY_P2", "&P-2", "mnu_PY_Corrected"),
            item("mnu_PY_Annual", "&Annual", "mnu_PY_Corrected"),
            item("mnuLEA", "&LEA", ""),
            item("mnuLEA_COE", "&COE", "mnuLEA"),
            item("mnuLEA_COE_Attendance", "&Attendance", "mnuLEA_COE"),
            item("mnuLEA_COE_Revenue", "&Revenue Limit", "mnuLEA_COE"),
            item("mnuLEA_SD", "&School District", "mnuLEA"),
            item("mnuLEA_SD_Attendance", "&Attendance", "mnuLEA_SD"),
            item("mnuLEA_SD_Revenue", "&Revenue Limit", "mnuLEA_SD"),
            item("mnuLEA_Charter", "C&harter School", "mnuLEA"),
            item("mnuLEA_Charter_Attendance", "&Attendance", "mnuLEA_Charter"),
            item("mnuLEA_COE_Auditor", "County &Auditor", "mnuLEA"),
            item("mnuTAX_SD", "&Taxes", "mnuLEA_COE_Auditor"),
            item("mnuSELPA", "SEL&PA", "mnuLEA"),
            item("mnuTool", "&Tools", ""),
            hiddenItem("mnuTools_Sep1", "-", "mnuTool"),
            item("mnuTools_UserInfo", "&User Information", "mnuTool"),
            item("mnuTools_ContactInfo", "Contact &Information", "mnuTool"),
            hiddenItem("mnuTools_Sep2", "-", "mnuTool"),
            item("mnuSchoolFundingModel", "Small School Funding &Model", "mnuTool"),
            hiddenItem("mnuCountyNSS", "&Necessary Small School Certification Selection", "mnuTool"),
            hiddenItem("mnuBatchProcess", "&Calculate Revenue Limit", "mnuTool"),
            item("mnuSELPACalc", "Calculate &SELPA", "mnuTool"),
            hiddenItem("AB602", "&AB 602 Estimate", "mnuSELPACalc"),
            item("mnu_NPSLCIEstimate", "&NPS/LCI Estimate", "mnuSELPACalc"),
            item("mnu_InfantEntitlement", "&Infant Entitlement", "mnuSELPACalc"),
            hiddenItem("mnuECPCalc", "&Extraordinary Cost Pool", "mnuSELPACalc"),
            item("mnuSNFEstimate", "&SNF Estimate", "mnuSELPACalc"),
            item("mnusepRecon", "-", "mnuTool"),
            item("mnuReconciliation", "&Reconciliation", "mnuTool"),
            item("mnusepForeca", "-", "mnuTool"),
            item("mnuTools_Forecasting", "&Forecasting", "mnuTool"),
            item("mnuFY0", "FY 2003-200&4", "mnuTools_Forecasting"),
            item("mnuFY1", "FY 2004-200&5", "mnuTools_Forecasting"),
            item("mnuFY2", "FY 2005-200&6", "mnuTools_Forecasting"),
            item("mnuFY3", "FY 2006-200&7", "mnuTools_Forecasting"),
            item("mnuTools_Forecasting_Param", "Forecasting &Parameters", "mnuTool"),
            item("mnuParam", "&State Parameters", "mnuTools_Forecasting_Param"),
            item("mnuPreload", "&Preload data", "mnuTools_Forecasting_Param"),
            item("mnuSelpaParams", "&SELPA Parameters", "mnuTools_Forecasting_Param"),
            item("mnuUploadCertifiedData", "&Upload Certified Data", "mnuTool"),
            item("mnuHelp", "&Help", ""),
            item("mnuHelp_Help", "&Help", "mnuHelp"),
            item("mnuHelp_About", "&About", "mnuHelp"),
        };
        // The loop takes references so that the changes reach the vector itself, and it has to run
        // before the return, as the finished tree is const.
        for (MenuEntry& e : t) {
            // The parameters submenu is of use only in forecasting mode: ModeSwitches enables it
            // on entering that mode and disables it on leaving.
            if (e.name == "mnuTools_Forecasting_Param")
                e.disabled = true;
            if (e.name == "mnuHelp_Help")
                e.shortcut = QStringLiteral("F1");
        }
        return t;
    }();
    return tree;
}

// The caption comes back as stored, so mnuFile gives "&File" with its ampersand and a separator
// gives "-". An unknown name is handed back unchanged, where MenuState would throw.
QString menuCaption(const QString& item)
{
    for (const MenuEntry& e : mainMenuTree())
        if (e.name == item)
            return e.caption;
    return item;
}
