/*
 * Moves the program between its certification, forecasting and reconciliation databases and
 * answers the forecasting parameter items. A year click stores its index in FYIndex, and
 * ToggleForecastingMode then sets the mode flag, the check marks and the caption before
 * toForecasting or toCertification changes the database and logs out. The mode flags in gGlobal
 * are shared state: forecasting and reconciliation each refuse to start while the other is on. If
 * a forecasting database cannot be made, the switch is undone through ToggleForecastingMode(true).
 */
#include "mainwindow/ModeSwitches.h"

#include "app/ErrorBox.h"
#include "app/Product.h"
#include "app/ProgramTexts.h"
#include "app/clsGlobalParam.h"
#include "data/DbError.h"
#include "data/clsDataAccess.h"
#include "data/clsMyAdoUtils.h"
#include "mainwindow/ForecastingFile.h"
#include "mainwindow/MainWindowModel.h"
#include "mainwindow/MainWindowServices.h"
#include "mainwindow/SqlQuery.h"
#include "platform/Prompter.h"
#include "screens/selpaparams/SelpaScope.h"

#include <QFileInfo>

namespace {
const QString kForecasting = QStringLiteral("Forecasting");
const QString kProcessing = QStringLiteral("Processing data...  Please wait");

QString fyItem(int index)
{
    return QStringLiteral("mnuFY%1").arg(index);
}

QString fullYears(int index)
{
    return QStringLiteral("%1-%2").arg(2003 + index).arg(2004 + index);
}

// Runs a read; a failure goes to the error box and gives no rows.
bool hasRows(const SqlQuery& q, const QString& procedure)
{
    // Only a DbError is caught. Callers cannot tell a failed read from an empty one, so their own
    // "not available" message follows the error box.
    try {
        Recordset rs = clsDataAccess::read(clsMyAdoUtils::shared()->Conn(), q.sql, q.params);
        return rs.RecordCount() > 0;
    } catch (const DbError& e) {
        ErrorBox::show(0, e.message(), "frmMain", procedure);
        return false;
    }
}
}

QString ModeSwitches::yearText(int index)
{
    // The second year is cut to two digits and padded with a zero: index 3 gives 2006 and (4 + 3)
    // % 100 = 7, hence "2006 - 07". The text is also part of the file name in forecastFile, so a
    // new format would no longer find existing databases.
    return QStringLiteral("%1 - %2").arg(2003 + index).arg((4 + index) % 100, 2, 10, QChar('0'));
}

QString ModeSwitches::forecastFile(int index)
{
    return gGlobal().BasePath + "/Data/TKMLEA_Forecast" + yearText(index) + ".mdb";
}

void ModeSwitches::logout()
{
    m_.showWait({});
    m_.mnuNew_Logout_Click();
}

void ModeSwitches::mnuFY_Click(int index)
{
    if (gGlobal().ReconciliationMode || index < 0 || index > 3)
        return;
    MainWindowModel::FYIndex() = index;
    ToggleForecastingMode(false);
}

// Works on the year in FYIndex, which must be set before the call. With cancel it drops the year
// and goes back to certification whatever is checked; otherwise it switches the year on, or off if
// it is on already. An index outside 0 to 3 then changes nothing.
void ModeSwitches::ToggleForecastingMode(bool cancel)
{
    clsGlobalParam& g = gGlobal();
    const int n = MainWindowModel::FYIndex();
    if (cancel) {
        MainWindowModel::FYIndex() = -1;
        g.ForecastingMode = false;
        for (int i = 0; i < 4; ++i)
            m_.menu.uncheck(fyItem(i));
        m_.menu.disable("mnuTools_Forecasting_Param");
        programTexts().ModeCaption.clear();
        toCertification(QStringLiteral("Switching to Certification mode! Please wait..."));
        return;
    }
    if (n < 0 || n > 3)
        return;
    // The check mark tells whether this click repeats the running year. With year 0 on, a click on
    // year 1 finds its item unchecked and changes over directly, without passing through
    // certification.
    if (m_.menu.checked(fyItem(n))) {
        g.ForecastingMode = false;
        m_.menu.uncheck(fyItem(n));
        toCertification(QStringLiteral("Switching to Certification mode! Please wait..."));
        return;
    }
    g.ForecastingMode = true;
    for (int i = 0; i < 4; ++i)
        m_.menu.setChecked(fyItem(i), i == n);
    m_.menu.enable("mnuTools_Forecasting_Param");
    programTexts().ModeCaption = "Forecasting Mode " + yearText(n);
    toForecasting(n);
}

void ModeSwitches::toForecasting(int n)
{
    const clsGlobalParam& g = gGlobal();
    clsMyAdoUtils& conn = *clsMyAdoUtils::shared();
    m_.showWait("Switching to Forecasting mode for the year " + yearText(n) + "! Please wait...");
    // The connection is closed before any database file is copied or replaced, and opened again
    // only once the target is settled.
    conn.CloseConn();
    const QString target = forecastFile(n);
    bool copy = true;
    if (QFileInfo::exists(target)) {
        // Chooses the wording to match the source picked below. Year 3 asks about the "forecasted
        // 2005-2006" data; year 1 asks about "forecasted 2003-2004" if the year 0 file exists, and
        // otherwise about plain "2003-2004". A target that does not exist yet is made without
        // asking, and the answer No opens the existing one as it is.
        const bool forecastedSource = n >= 2 || (n == 1 && QFileInfo::exists(forecastFile(0)));
        const QString question = QStringLiteral("Do you want to copy the ") + (forecastedSource ? "forecasted " : "") +
                                 fullYears(n >= 1 && forecastedSource ? n - 1 : 0);
        m_.showWait({});
        copy = prompter().message(question + " year's latest data to the forecasting database? \r\n"
                                             "If Yes, all data in the forecasting database will be overwritten!",
                                  kForecasting, Prompter::Icon::Question, Prompter::Buttons::YesNo) ==
               Prompter::Answer::Yes;
    }
    if (copy) {
        QString source = g.RegMDBFile();
        if (n == 1 && QFileInfo::exists(forecastFile(0)))
            source = forecastFile(0);
        // From year 2 on, the forecast of the year before is the only accepted source; year 1 may
        // still fall back on the regular database.
        if (n >= 2) {
            source = forecastFile(n - 1);
            if (!QFileInfo::exists(source)) {
                m_.showWait({});
                prompter().inform("Prior year " + fullYears(n - 1) + " forecasted database is not available. " +
                                      "Cannot continue..",
                                  kForecasting);
                // The mode flag, marks and caption were set before this method ran, so they have
                // to be taken back. The cancel path also reopens a database and logs out, so
                // nothing may follow but the return.
                ToggleForecastingMode(true);
                return;
            }
        }
        const QString error = ForecastingFile::make(source, target, source == g.RegMDBFile());
        if (!error.isEmpty()) {
            m_.showWait({});
            prompter().inform(source + " could not be copied to the forecasting database: " + error +
                                  ". Cannot continue.",
                              kProductTitle);
            ToggleForecastingMode(true);
            return;
        }
    }
    conn.ResetMDBFile(target);
    conn.OpenConn();
    logout();
}

// Callers clear their own mode flag first. After a failed forecasting switch the connection is
// already closed here, so CloseConn runs a second time.
void ModeSwitches::toCertification(const QString& waitText)
{
    clsMyAdoUtils& conn = *clsMyAdoUtils::shared();
    m_.showWait(waitText);
    conn.CloseConn();
    conn.ResetMDBFile({});
    conn.OpenConn();
    m_.menu.disable("mnuTools_Forecasting_Param");
    logout();
}

void ModeSwitches::mnuReconciliation_Click()
{
    clsGlobalParam& g = gGlobal();
    if (g.ForecastingMode)
        return;
    if (g.ReconciliationMode) {
        g.ReconciliationMode = false;
        m_.menu.uncheck("mnuReconciliation");
        programTexts().ModeCaption.clear();
        toCertification(QStringLiteral("Switching to Certification mode. Please wait..."));
        return;
    }
    if (!mainWindowServices().reconciliation) {
        toolNotAvailable("Reconciliation");
        return;
    }
    // The service returns true when the user cancelled. This method never sets ReconciliationMode
    // itself, so the mark and caption depend on the service having done so, while the logout
    // follows in both cases.
    const bool cancelled = mainWindowServices().reconciliation();
    if (cancelled)
        return;
    if (g.ReconciliationMode) {
        m_.menu.check("mnuReconciliation");
        programTexts().ModeCaption = QStringLiteral("Reconciliation Mode");
    }
    logout();
}

void ModeSwitches::mnuParam_Click()
{
    if (!gGlobal().ForecastingMode)
        return;
    m_.showWait(kProcessing);
    m_.showWait({});
}

void ModeSwitches::mnuPreload_Click()
{
    const int group = gGlobal().LogonUserGroup;
    if (!gGlobal().ForecastingMode || (group != 2 && group != 3 && group != 4))
        return;
    const clsGlobalParam& p = m_.GParam;
    SqlQuery q;
    q.add("SELECT Preload.*, TKM_LEAS.SCHOOL_DISTRICT_NAME, TKM_LEAS.SCHOOL_NAME, TKM_LEAS.LEA_TYPE"
          " FROM Preload, TKM_LEAS WHERE TKM_LEAS.FISCAL_YEAR = Preload.FISCAL_YEAR"
          " AND TKM_LEAS.COUNTY_ID = Preload.COUNTY_ID AND TKM_LEAS.SCHOOL_DISTRICT_ID = Preload.SCHOOL_DISTRICT_ID"
          " AND TKM_LEAS.SCHOOL_ID = Preload.SCHOOL_ID")
        .add(" AND Preload.COUNTY_ID = ?", p.CountyID);
    // The scope narrows with the group: 2 reads the whole county, 3 one district, 4 one school.
    // Each value is added along with its question mark, which keeps the two in the same order.
    if (group != 2)
        q.add(" AND Preload.SCHOOL_DISTRICT_ID = ?", p.DistrictID);
    if (group == 4)
        q.add(" AND Preload.SCHOOL_ID = ?", p.SchoolId);
    q.add(" AND Preload.FISCAL_YEAR = ?", p.ReportYear)
        .add(" ORDER BY TKM_LEAS.LEA_TYPE, Preload.SCHOOL_DISTRICT_ID, TKM_LEAS.SCHOOL_NAME");
    if (!hasRows(q, "mnuPreload_Click"))
        prompter().inform(QStringLiteral("Preloads are not available for the selected Lea type."), kProductTitle);
}

void ModeSwitches::mnuSelpaParams_Click()
{
    const int group = gGlobal().LogonUserGroup;
    if (!gGlobal().ForecastingMode || (group != 2 && group != 3 && group != 5))
        return;
    clsGlobalParam& p = m_.GParam;
    const std::optional<SelpaScope> scope = SelpaScope::of(group, p);
    SqlQuery q;
    if (scope)
        q.add(scope->select(QStringLiteral("LeaSelpaParams"))).params = scope->params;
    // Without a scope the query is still empty; testing the scope first keeps it from being run.
    if (!scope || !hasRows(q, "mnuSelpaParams_Click")) {
        prompter().inform(QStringLiteral("No matching SELPA parameters available for this login. Cannot continue.."),
                          kProductTitle);
        return;
    }
    if (!mainWindowServices().leaSelpaParams) {
        toolNotAvailable("SELPA Parameters");
        return;
    }
    m_.showWait(kProcessing);
    mainWindowServices().leaSelpaParams(p);
    m_.showWait({});
}
