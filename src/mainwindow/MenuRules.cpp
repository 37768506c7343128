/*
 * Decides which main menu items are visible, enabled and checked, from the logon group, the user
 * group of the view, the period and the modes. The rules keep no state of their own: they work on
 * the MenuState passed in, so a later call overrides an earlier one and the order of calls
 * matters. At start formLoad runs first, checkPeriod marks the period, and toggleMenu applies the
 * group's rules after the LEA list is loaded. Period data comes from one table, which choosing,
 * checking and recognising a period item share.
 */
#include "mainwindow/MenuRules.h"

#include <QRegularExpression>
#include <algorithm>

#include "mainwindow/MenuState.h"

#include <array>
#include <initializer_list>

namespace {
// Rows must stand in the order of the PeriodKind values, because periodChoice uses the kind as an
// index. The corrected periods repeat the numbers 2 and 3, so only kind, item and setting are
// unique.
constexpr std::array<PeriodChoice, 5> kPeriods = {{
    {PeriodKind::P1, "mnuPeriod_P1", "1", 1},
    {PeriodKind::P2, "mnuPeriod_P2", "2", 2},
    {PeriodKind::Annual, "mnuPeriod_Annual", "3", 3},
    {PeriodKind::CorrectedP2, "mnu_PY_P2", "PY_P2", 2},
    {PeriodKind::CorrectedAnnual, "mnu_PY_Annual", "PY_ANNUAL", 3},
}};

// Read by menuUnCheck and checkable: a view item missing here would stay checked when the views
// are cleared and would not count as checkable.
const char* const kViewItems[] = {"mnuLEA_Charter_Attendance", "mnuLEA_SD_Revenue", "mnuLEA_SD_Attendance",
                                  "mnuLEA_COE_Revenue",        "mnuLEA_COE_Attendance", "mnuTAX_SD",
                                  "mnuSELPA"};

void hideAll(MenuState& m, std::initializer_list<const char*> names)
{
    for (const char* n : names)
        m.hide(n);
}
void showAll(MenuState& m, std::initializer_list<const char*> names)
{
    for (const char* n : names)
        m.show(n);
}
void disableAll(MenuState& m, std::initializer_list<const char*> names)
{
    for (const char* n : names)
        m.disable(n);
}

// Items that neither mode may use.
void disableCertificationItems(MenuState& m)
{
    disableAll(m, {"mnuNew_Import", "mnuNew_Export", "mnuUploadCertifiedData", "mnuNew_Certification",
                   "mnuPrintCertException", "mnuStatus", "mnuNew_BlankReports", "mnunew_BlankCert",
                   "mnu_Coe_Certification"});
}
}

// The index is not checked, so kind must be one of the table's five.
const PeriodChoice& periodChoice(PeriodKind kind)
{
    return kPeriods[size_t(kind)];
}

// The setting counts only when it fits the number: 2 with "PY_P2" gives corrected P2, but 2 with
// "PY_ANNUAL" gives plain P2, and 1 ignores the setting. Any number other than 1 or 2 is taken as
// annual.
PeriodKind periodAtLoad(int reportPeriod, const QString& periodSetting)
{
    if (reportPeriod == 1)
        return PeriodKind::P1;
    if (reportPeriod == 2)
        return periodSetting == "PY_P2" ? PeriodKind::CorrectedP2 : PeriodKind::P2;
    return periodSetting == "PY_ANNUAL" ? PeriodKind::CorrectedAnnual : PeriodKind::Annual;
}

void MenuRules::formLoad(MenuState& m, int logonGroup, int reportPeriod)
{
    if (logonGroup != 2)
        m.hide("mnu_Coe_Certification");
    if (logonGroup == 3) {
        showAll(m, {"mnuStatus", "mnuSepStatus"});
        hideAll(m, {"mnuRevenueStatus", "mnuSelpaStatus"});
    }
    hideNeverOffered(m);
    if (logonGroup == 2) {
        showAll(m, {"mnuStatus", "mnuSepStatus"});
        costPoolItems(m, logonGroup, reportPeriod);
    }
    if (logonGroup == 5) {
        showAll(m, {"mnuAB602Report", "AB602"});
        hideAll(m, {"mnu_DstLimits", "mnu_CharterLmt", "mnuNew_Sep1s"});
    }
    // Applies to every group, and last, so it overrides the lines above; toggleMenu later shows
    // mnuLEA_COE_Auditor again for groups 2 and 7.
    hideAll(m, {"mnuLEA_SD_Revenue", "mnuLEA_COE_Auditor", "mnuLEA_COE"});
}

// Called again after other rules and at the end of a period change, so that an item shown in the
// meantime does not stay visible.
void MenuRules::hideNeverOffered(MenuState& m)
{
    hideAll(m, {"mnuSelpaReports", "mnuCertSELPA", "mnuSELPACalc", "mnuBatchProcess"});
}

void MenuRules::costPoolItems(MenuState& m, int logonGroup, int reportPeriod)
{
    if (logonGroup != 2)
        return;
    // Sets visibility both ways: going from period 3 to 2 hides the items again.
    m.setVisible("mnuECPrep", reportPeriod == 3);
    m.setVisible("mnuECPCalc", reportPeriod == 3);
}

// Applies the rules of logon group g on top of formLoad. Groups 2 and 7 get no checked view here;
// refreshLEAs checks one for them by user group.
void MenuRules::toggleMenu(MenuState& m, int g)
{
    // Hidden for all groups first; of these, only mnuSELPA comes back, in case 5.
    hideAll(m, {"mnu_NPSLCIEstimate", "mnuSNFEstimate", "mnuNPSLCIEstimateReport", "mnuSNFPrintEstimate",
                "mnuReconciliation", "mnuTools_Forecasting", "mnuTools_Forecasting_Param", "mnusepForeca",
                "mnuLEA_COE_Revenue", "mnuLEA_SD_Revenue", "mnuSELPA", "mnuSchoolFundingModel"});

    switch (g) {
    case 2:
        showAll(m, {"mnuLEA_COE_Auditor"});
        for (const char* n : {"mnuLEA_COE", "mnuLEA_SD", "mnuLEA_Charter"})
            m.enable(n);
        showAll(m, {"mnuCertCounty", "mnuCertDistrict", "mnuCertCharter", "mnuCertTax"});
        break;
    case 3:
        m.hide("mnuLEA_COE");
        m.disable("mnuLEA_COE");
        m.enable("mnuLEA_SD");
        m.check("mnuLEA_SD_Attendance");
        m.enable("mnuLEA_Charter");
        hideAll(m, {"mnuLEA_COE_Auditor", "mnuTools_Sep1", "mnuTools_Sep2", "mnusepRecon",
                    "mnuUploadCertifiedData", "mnuCertCounty", "mnuCertTax"});
        showAll(m, {"mnuCertDistrict", "mnuCertCharter"});
        break;
    case 4:
        for (const char* n : {"mnuLEA_COE", "mnuLEA_SD"}) {
            m.hide(n);
            m.disable(n);
        }
        m.enable("mnuLEA_Charter");
        m.check("mnuLEA_Charter_Attendance");
        hideAll(m, {"mnuLEA_COE_Auditor", "mnuTools_Sep1", "mnuTools_Sep2", "mnusepRecon",
                    "mnuUploadCertifiedData", "mnuCertCounty", "mnuCertDistrict", "mnuCertTax"});
        m.show("mnuCertCharter");
        break;
    case 5:
        for (const char* n : {"mnuLEA_COE", "mnuLEA_SD"}) {
            m.hide(n);
            m.disable(n);
        }
        m.uncheck("mnuLEA_SD");
        m.hide("mnuLEA_Charter");
        m.uncheck("mnuLEA_Charter");
        m.hide("mnuLEA_COE_Auditor");
        m.show("mnuSELPA");
        m.check("mnuSELPA");
        showAll(m, {"mnu_InfantEntitlement", "mnuInfantEntitlementReport"});
        hideAll(m, {"mnuCertCounty", "mnuCertDistrict", "mnuCertCharter", "mnuCertTax"});
        break;
    case 7:
        hideAll(m, {"mnuLEA_COE", "mnuLEA_SD", "mnuLEA_Charter", "mnuTools_Sep1", "mnuTools_ContactInfo",
                    "mnusepRecon", "mnuUploadCertifiedData", "mnuCertCounty", "mnuCertDistrict",
                    "mnuCertCharter"});
        m.show("mnuLEA_COE_Auditor");
        m.show("mnuCertTax");
        break;
    // Any other group starts in the district attendance view, like group 3, but without that
    // group's hidden and shown items.
    default:
        m.disable("mnuLEA_COE");
        m.enable("mnuLEA_SD");
        m.check("mnuLEA_SD_Attendance");
        m.enable("mnuLEA_Charter");
        break;
    }
    hideNeverOffered(m);
}

void MenuRules::menuUnCheck(MenuState& m)
{
    for (const char* n : kViewItems)
        m.uncheck(n);
}

// Without LEA rows five items are switched off. With rows, reconciliation mode does not touch
// import, export and contact information, so items disabled by an earlier empty list stay disabled
// until a call outside that mode.
void MenuRules::enableDisableMenu(MenuState& m, bool leaRows, bool reconciliationMode)
{
    if (!leaRows) {
        disableAll(m, {"mnuPeriod", "mnuNew_Import", "mnuNew_Export", "mnuNew_Print", "mnuTools_ContactInfo"});
        return;
    }
    m.enable("mnuPeriod");
    m.enable("mnuNew_Print");
    if (!reconciliationMode)
        for (const char* n : {"mnuNew_Import", "mnuNew_Export", "mnuTools_ContactInfo"})
            m.enable(n);
}

// Brings the view checks in line with the user group and returns the caption for the LEA list. A
// group not listed changes nothing and returns an empty caption.
QString MenuRules::refreshLEAs(MenuState& m, int userGroup, int logonGroup)
{
    QString caption;
    switch (userGroup) {
    case 2:
        caption = QStringLiteral("County Offices of Education");
        for (const char* n : {"mnuLEA_Charter", "mnuLEA_SD", "mnuLEA_Charter_Attendance", "mnuLEA_SD_Attendance"})
            m.uncheck(n);
        m.show("mnuLEA_COE_Auditor");
        // Attendance is only the fallback: a revenue view that is already checked stays the chosen
        // one.
        if (!m.checked("mnuLEA_COE_Attendance") && !m.checked("mnuLEA_COE_Revenue") &&
            !m.checked("mnuLEA_SD_Revenue"))
            m.check("mnuLEA_COE_Attendance");
        break;
    case 8:
        caption = QStringLiteral("County Offices of Education");
        m.uncheck("mnuLEA_Charter");
        m.uncheck("mnuLEA_SD");
        m.check("mnuLEA_COE_Attendance");
        break;
    case 7:
        caption = QStringLiteral("County Auditor");
        for (const char* n : {"mnuLEA_Charter", "mnuLEA_SD", "mnuLEA_COE"})
            m.uncheck(n);
        m.check("mnuTAX_SD");
        break;
    case 6:
        caption = QStringLiteral("County Offices of Education - Charter School(s)");
        for (const char* n : {"mnuLEA_Charter", "mnuLEA_SD", "mnuLEA_COE"})
            m.uncheck(n);
        break;
    case 3:
        caption = QStringLiteral("School District(s)");
        m.uncheck("mnuLEA_Charter");
        if (!m.checked("mnuLEA_SD_Attendance")) {
            // A checked revenue view must not be joined by attendance, so here the attendance item
            // is at most shown, for logon groups 2 and 3, and not checked.
            if (m.checked("mnuLEA_SD_Revenue")) {
                if (logonGroup == 2 || logonGroup == 3)
                    m.show("mnuLEA_SD_Attendance");
            } else {
                m.check("mnuLEA_SD_Attendance");
            }
        }
        m.uncheck("mnuLEA_COE");
        break;
    case 4:
        caption = QStringLiteral("Charter School(s)");
        m.hide("mnuBatchProcess");
        // Only logon groups 4 and 2 change these items; for the others they stay as earlier rules
        // left them.
        if (logonGroup == 4)
            hideAll(m, {"mnuLEA_SD_Revenue", "mnu_DstLimits", "mnu_CharterLmt"});
        if (logonGroup == 2)
            showAll(m, {"mnuLEA_SD_Revenue", "mnu_DstLimits", "mnu_CharterLmt"});
        m.check("mnuLEA_Charter_Attendance");
        m.uncheck("mnuLEA_SD");
        m.uncheck("mnuLEA_COE");
        break;
    case 5:
        caption = QStringLiteral("SELPA LEA(s)");
        m.check("mnuSELPA");
        // Hide first, then show: the reverse order would take the items away from logon groups 2
        // and 3 as well. Logon group 5 ends without them.
        hideAll(m, {"mnu_DstLimits", "mnu_CharterLmt", "mnuNew_Sep1s"});
        if (logonGroup == 2 || logonGroup == 3)
            showAll(m, {"mnuLEA_SD_Revenue", "mnu_DstLimits", "mnu_CharterLmt", "mnuNew_Sep1s"});
        break;
    default:
        break;
    }
    // A second step for group 7, after its checks in the switch: the limit items go for every
    // logon group except 2.
    if (userGroup == 7) {
        hideAll(m, {"mnu_DstLimits", "mnu_CharterLmt"});
        if (logonGroup == 2)
            showAll(m, {"mnuLEA_SD_Revenue", "mnu_DstLimits", "mnu_CharterLmt"});
    }
    return caption;
}

// Sets all five items on each call, so exactly one stays checked. The period tests elsewhere read
// these check marks.
void MenuRules::checkPeriod(MenuState& m, PeriodKind kind)
{
    for (const PeriodChoice& p : kPeriods)
        m.setChecked(p.item, p.kind == kind);
}

bool MenuRules::checkable(const QString& item)
{
    const auto named = [&](const char* n) { return item == QLatin1String(n); };
    if (std::any_of(kPeriods.begin(), kPeriods.end(), [&](const PeriodChoice& p) { return named(p.item); }))
        return true;
    if (std::any_of(std::begin(kViewItems), std::end(kViewItems), named))
        return true;
    // Anchored at both ends, so mnuFY0 to mnuFY3 match but mnuFY4 and mnuFY10 do not. Built once,
    // at the first call that gets this far.
    static const QRegularExpression forecastingYear(QStringLiteral("^mnuFY[0-3]$"));
    return named("mnuReconciliation") || forecastingYear.match(item).hasMatch();
}

// Asks the check marks because the period number cannot tell: 2 and 3 each stand for a plain and a
// corrected period. checkPeriod must have run before.
bool MenuRules::correctedMode(const MenuState& m)
{
    return m.checked("mnu_PY_P2") || m.checked("mnu_PY_Annual");
}

// Forecasting wins when both flags are set, and with neither set the menu is left alone. Nothing
// is enabled again here on leaving a mode, so the caller has to restore the menu by other means.
void MenuRules::modeRules(MenuState& m, bool forecasting, bool reconciliation, int fyIndex, int logonGroup)
{
    if (forecasting) {
        // Index 2 checks mnuFY2; an index outside 0 to 3 checks no year, but the rest of the mode
        // still applies.
        if (fyIndex >= 0 && fyIndex <= 3)
            m.check(QStringLiteral("mnuFY%1").arg(fyIndex));
        disableCertificationItems(m);
        m.enable("mnuTools_Forecasting_Param");
        if (logonGroup == 4 || logonGroup == 7)
            m.disable("mnuSelpaParams");
        if (logonGroup == 5 || logonGroup == 7)
            m.disable("mnuPreload");
        // Each mode disables the item of the other, so the second cannot be started from the menu
        // while the first is on.
        m.disable("mnuReconciliation");
    } else if (reconciliation) {
        m.disable("mnuTools_Forecasting");
        disableCertificationItems(m);
        m.check("mnuReconciliation");
    }
}
