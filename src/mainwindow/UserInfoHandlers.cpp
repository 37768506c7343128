/*
 * Opens the user window in one of two modes. User information edits the logged-on user and then
 * copies the name to the status panel. Contact information looks up one imported record by the
 * highlighted LEA, year and period, and copies it into plain values before the window opens, so
 * the recordset is gone by then. Both need the county check to pass first.
 */
#include "mainwindow/UserInfoHandlers.h"

#include "app/ErrorBox.h"
#include "app/Product.h"
#include "app/ProgramTexts.h"
#include "data/clsDataAccess.h"
#include "mainwindow/CountyCheck.h"
#include "mainwindow/MainWindowModel.h"
#include "mainwindow/MainWindowServices.h"
#include "platform/Prompter.h"

namespace {
QString text(const Recordset& rs, const char* field)
{
    const QVariant v = rs.value(field);
    return v.isValid() ? v.toString() : QString();
}
}

void UserInfoHandlers::mnuTools_UserInfo_Click()
{
    if (!logonCountyCheck(m_.GParam))
        return;
    // The mode travels through the shared program texts, as the editUser service takes no
    // argument; it must be set before the call.
    programTexts().ContactWindowMode = QStringLiteral("Edit");
    if (mainWindowServices().editUser) {
        mainWindowServices().editUser();
        // A saved name change is the user's name from now on.
        m_.controls.panels[1] = gGlobal().Username;
        emit m_.changed();
    } else {
        toolNotAvailable(QStringLiteral("User Information"));
    }
}

void UserInfoHandlers::mnuTools_ContactInfo_Click()
{
    // The query takes its keys from the current LEA row, so without one there is nothing to look
    // up.
    if (MainWindowModel::positionOf(m_.leas.rsDist.get()) < 1)
        return;
    if (!logonCountyCheck(m_.GParam))
        return;
    programTexts().ContactWindowMode = QStringLiteral("ImportContact");
    const Recordset& lea = *m_.leas.rsDist;
    const clsGlobalParam& g = gGlobal();
    ContactValues contact;
    bool found = false;
    // The return inside leaves only the lambda. So found carries the empty result out, while read
    // tells a failed query from one without rows.
    const bool read = ErrorBox::guard("frmMain", "mnuTools_ContactInfo_Click", [&] {
        Recordset rs = clsDataAccess::read(m_.db(),
                                           "SELECT * FROM ImportContactInfo WHERE county_id = ?"
                                           " AND school_district_id = ? AND school_id = ?"
                                           " AND FISCAL_YEAR = ? AND PERIOD_ID = ?",
                                           {lea.value("county_id"), lea.value("district_id"), lea.value("school_id"),
                                            g.ReportYear, g.ReportPeriod});
        found = rs.RecordCount() > 0;
        if (!found)
            return;
        rs.MoveFirst();
        // The values are positional and must keep the order of ContactValues; two swapped texts
        // would still compile. The county name comes from the LEA list, not from the record read.
        contact = {text(rs, "CONTACT"), QString::number(g.UserGroup), m_.leas.leaCell("county_name"),
                   text(rs, "SCHOOL_DISTRICT_NAME"), text(rs, "SCHOOL_NAME"), text(rs, "PHONE"),
                   text(rs, "FAX"), text(rs, "EMAIL")};
    });
    if (!read)
        return;
    if (!found) {
        prompter().inform(QStringLiteral("Contact Information is not available for the selected LEA."), kProductTitle);
        return;
    }
    if (mainWindowServices().showContact)
        mainWindowServices().showContact(contact);
    else
        toolNotAvailable(QStringLiteral("Contact Information"));
}
