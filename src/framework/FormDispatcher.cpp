/*
 * Takes a click on the forms grid from the selected row to the entry window and back. The row's
 * values go into the global parameter object, the form name is looked up in a route table, and the
 * route's rule decides whether the form applies to the LEA in work. A route with a window then
 * gets its dialog from the registry and shows it modally, after which the main window is refreshed
 * and enabled again. The selection and prior-year correction clicks are handled here too. The main
 * window is reached through optional hooks, which are tested before they are called.
 */
#include "framework/FormDispatcher.h"

#include "app/ControlRoutines.h"
#include "app/ErrorBox.h"
#include "app/Product.h"
#include "app/clsGlobalParam.h"
#include "app/frmWait.h"
#include "data/Database.h"
#include "data/Recordset.h"
#include "data/clsDataAccess.h"
#include "data/clsMyAdoUtils.h"
#include "framework/CertKeys.h"
#include "framework/EntryScreenRegistry.h"
#include "framework/FormApplicability.h"
#include "framework/FrameworkHooks.h"
#include "framework/PyCorrection.h"
#include "platform/Prompter.h"

#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QStringList>
#include <functional>

namespace {

Database& conn()
{
    return clsMyAdoUtils::shared()->Conn();
}

void setMainEnabled(bool on)
{
    if (frameworkHooks().setMainEnabled)
        frameworkHooks().setMainEnabled(on);
}

QString leaCell(const QString& column)
{
    // Without the hook each cell reads as empty text, and the route rules below then decide on
    // that.
    return frameworkHooks().leaCell ? frameworkHooks().leaCell(column) : QString();
}

void inform(const QString& text)
{
    prompter().inform(text, kProductTitle);
}

QDateTime dateOrEmpty(const QVariant& v)
{
    // An invalid value becomes midnight of 30 December 1899, so the parameter object gets a valid
    // date instead of a null one.
    return v.isValid() ? v.toDateTime() : QDateTime(QDate(1899, 12, 30), QTime(0, 0));
}

// The district's own row: all-charter, ROC/P and exception flags. Without a
// row they go back to their defaults, so nothing of a previous form is kept.
void readDistrictRow(clsGlobalParam& g)
{
    Recordset rs = clsDataAccess::read(conn(),
                                       "Select * from tkm_leas where fiscal_year = ? and (lea_type = 2 or lea_type = 3)"
                                       " and stat_type = 'OPEN' AND school_district_id = ?",
                                       {g.ReportYear, g.DistrictID});
    const bool found = rs.RecordCount() > 0;
    if (found)
        rs.MoveFirst();
    // With no row found this yields an invalid QVariant, which converts to false or 0, and so the
    // flags below fall back to those values.
    auto read = [&](const char* column) { return found ? rs.value(column) : QVariant(); };
    g.AllCharterDistrict = read("AllCharterDistrict").toBool();
    g.RocpId = read("ROCP").toInt();
    g.RocpType = read("ROCP_TYPE").toInt();
    g.SmallRocp = read("ROCP_SMALL").toInt() == 1;
    g.AttCoeBlockRocp = read("ExceptionAttCoe").toBool();
}

void readGradeSpan(clsGlobalParam& g, bool smallDistrict)
{
    Recordset rs = clsDataAccess::read(conn(),
                                       "Select * from tkm_leas where fiscal_year = ? and lea_type = 3"
                                       " and stat_type = 'OPEN' AND school_district_id = ?",
                                       {g.ReportYear, g.DistrictID});
    if (rs.RecordCount() == 0)
        return;
    rs.MoveFirst();
    const QVariant low = rs.value("LOWEST_GRADE");
    const QVariant high = rs.value("HIGHEST_GRADE");
    // A missing lower grade counts as 0 and a missing upper grade as 12, so an unset limit does
    // not narrow the span.
    g.GradeEditLow = low.isValid() ? low.toInt() : 0;
    g.GradeEditHigh = high.isValid() ? high.toInt() : 12;
    // SmallDistrict is overwritten only for the caller that asks for it; for the other it keeps
    // its value.
    if (smallDistrict)
        g.SmallDistrict = rs.value("SMALL_DISTRICT").toBool();
}

bool exists(const QString& condition, const QVariantList& params)
{
    // The year is bound first because its placeholder stands ahead of those in the condition. The
    // condition is joined in as plain SQL, so it must be fixed text, with anything variable passed
    // through params.
    return conn().scalar("Select 1 from tkm_leas where fiscal_year = ? and stat_type = 'OPEN' and " + condition +
                             " limit 1",
                         QVariantList{gGlobal().ReportYear} + params)
        .isValid();
}

bool districtHas(const QString& condition)
{
    return exists(condition + " and school_district_id = ?", {gGlobal().DistrictID});
}

bool countyHas(const QString& condition)
{
    return exists(condition + " and county_id = ?", {gGlobal().CountyID});
}

bool districtTypeIs(const QStringList& types)
{
    return types.contains(gGlobal().DistrictType, Qt::CaseSensitive);
}

// One row of the dispatch table. The name must be in upper case because it is compared with the
// upper-cased form name, and applies is asked only after readDistrictRow has refreshed the
// district flags.
struct Route {
    const char* name;
    std::function<bool(const QString& name)> applies;
    // False means that no dialog is opened: an applicable form goes straight on to the closing
    // steps, and hasScreen does not count it.
    bool window;
};

const std::vector<Route>& routes()
{
    using FA = FormApplicability;
    auto district = [](const QString& n) { return FA::IsDistrictAttendanceFormApplicable(n); };
    auto charter = [](const QString& n) { return FA::IsCharterFormApplicable(n); };
    auto none = [](const QString&) { return true; };
    // Built on the first call and kept. The entries capture the small lambdas above by value, so
    // they do not depend on this call's locals, and they read gGlobal() when asked, so one table
    // serves whichever LEA is in work.
    static const std::vector<Route> table{
        {"BRL_SD_CSP_NEW", [=](const QString& n) {
             if (!district(n))
                 return false;
             // The grade span has to be read before the next line tests it. A lowest grade of 9
             // refuses the form, while 8 or a missing one, taken as 0, lets it through.
             readGradeSpan(gGlobal(), true);
             return gGlobal().GradeEditLow <= 8;
         }, true},
        {"BRL_SD_NSES_ADA", [=](const QString& n) {
             return district(n) && districtTypeIs({"ELEM", "ELEMENTARY", "UNIFIED", "UNIF"}) &&
                    FA::IsSmallSchoolFormApplicable(n);
         }, true},
        {"BRL_SD_NSHS_ADA", [=](const QString& n) {
             return district(n) && districtTypeIs({"HIGH", "UNIFIED", "UNIF"}) && FA::IsSmallSchoolFormApplicable(n);
         }, true},
        {"BRL_SD_NSCHS_ADA", [=](const QString& n) { return district(n) && districtTypeIs({"HIGH", "UNIFIED", "UNIF"}); }, true},
        {"SMALL SCHOOL FUNDING MODEL", [=](const QString& n) {
             return district(n) && districtTypeIs({"HIGH", "UNIFIED", "UNIF", "ELEM", "ELEMENTARY"});
         }, true},
        {"ATT_SD", [=](const QString& n) {
             if (!district(n))
                 return false;
             // Read for its effect on the grade limits only; the result does not influence whether
             // the form applies.
             readGradeSpan(gGlobal(), false);
             return true;
         }, true},
        {"ATT_SD_BS", [=](const QString& n) { return district(n) && districtHas("lea_type = 3 AND is_basic_aid_CHOICE = -1"); }, true},
        {"ATT_SD_SUPP", [=](const QString& n) { return district(n) && districtHas("lea_type = 3 AND EXCEPTION_ATT_SUPP = -1"); }, true},
        {"SE_RURUV_ROCPH", [=](const QString& n) {
             return district(n) && districtHas("DISTRICT_TYPE <> 'ELEMENTARY' and (lea_type = 2 or lea_type = 3)");
         }, true},
        {"GATE", district, true},
        {"HIGHRISKYOUTH", [=](const QString& n) { return district(n) && districtHas("HighRiskYouth = -1 and (lea_type = 2 or lea_type = 3)"); }, true},
        {"ROCPSCHOOL", [=](const QString& n) {
             if (!district(n))
                 return false;
             // RocpType and SmallRocp come from readDistrictRow. For a small ROCP, type 1 passes
             // in group 2 only, type 3 in group 3 only and type 2 in both; any other working group
             // is refused.
             const clsGlobalParam& g = gGlobal();
             if (g.UserGroup == 2)
                 return g.RocpType != 3 && g.SmallRocp;
             if (g.UserGroup == 3)
                 return (g.RocpType == 2 || g.RocpType == 3) && g.SmallRocp;
             return false;
         }, true},
        {"EDS_CS", charter, true},
        {"ATT_CS_BG_U", charter, true},
        {"ATT_CS_RL", charter, true},
        {"CS_BA", charter, true},
        {"ATTCSBGCOE", charter, true},
        {"SCICS", charter, true},
        {"ATTCOECHCCSE", charter, true},
        {"ATTCOE", none, false},
        {"ATTCOECCSE", none, true},
        {"ROCPLOCAL", none, false},
        {"COUNTYREVENUELIMITFORMO", none, false},
        {"ROCPSCHOOLREVLOCAL", none, false},
        {"CROSSCTYREVLT", none, false},
        {"DISTRICTLIMITK12", none, false},
        {"TAX", none, false},
        {"TAXMISC", none, false},
        {"SPEDTAXALLOC", [](const QString&) { return countyHas("lea_type = 2 and selpaTax = -1"); }, false},
        {"SELPAADAALLOC", [](const QString&) {
             // The logon group is tested first, so other users are refused without a query.
             return gGlobal().LogonUserGroup == 2 && countyHas("lea_type = 2 and selpaada = -1");
         }, false},
        {"SECOSTPOOL", none, true},
        {"SENPSLCI", none, true},
        {"SESNF", [](const QString&) { return leaCell("district_id").left(2) != QLatin1String("10"); }, false},
        {"INFANTFUNDING", [](const QString&) {
             const clsGlobalParam& g = gGlobal();
             // The LEA must be its own administrative unit in the grid row before the database is
             // asked whether it has an open infant program. If the hook is absent both cells are
             // empty and equal, and the query alone decides.
             return leaCell("SELPA_AU_REGION") == leaCell("SELPA_ID") &&
                    conn().scalar("select 1 from tkm_leas where lea_type = 5 and InfantProgram = -1 and fiscal_year = ?"
                                  " AND SCHOOL_DISTRICT_ID = ? and county_id = ? and stat_type = 'OPEN' and school_id = ?",
                                  {g.ReportYear, g.DistrictID, g.CountyID, g.SchoolId})
                        .isValid();
         }, true},
    };
    return table;
}

void call(const std::function<void()>& hook)
{
    if (hook)
        hook();
}

bool menuChecked(const char* name)
{
    return frameworkHooks().menuChecked && frameworkHooks().menuChecked(QString::fromLatin1(name));
}

// The category of the forms view the user has open; empty when none is.
QString categoryInView(int userGroup)
{
    // Pairs a working group with a menu entry and the category it shows. Both must match, and the
    // first match wins, so in groups 2 and 3 attendance comes before revenue.
    struct View { int group; const char* menu; const char* category; };
    static const View views[] = {
        {2, "mnuLEA_COE_Attendance", "A"}, {2, "mnuLEA_COE_Revenue", "R"}, {7, "mnuTAX_SD", "T"},
        {3, "mnuLEA_SD_Attendance", "A"},  {3, "mnuLEA_SD_Revenue", "R"},  {4, "mnuLEA_Charter_Attendance", "CA"},
        {5, "mnuSELPA", "S"},
    };
    for (const View& v : views)
        if (v.group == userGroup && menuChecked(v.menu))
            return QString::fromLatin1(v.category);
    return {};
}

int schoolInWork()
{
    bool numeric = false;
    // Blank or non-numeric text clears the flag, and the school of the parameter object is used in
    // its place.
    const int school = leaCell(QStringLiteral("school_id")).trimmed().toInt(&numeric);
    return numeric ? school : gGlobal().SchoolId;
}

void afterCorrection()
{
    const FrameworkHooks& h = frameworkHooks();
    const clsGlobalParam& g = gGlobal();
    ShowWaitMsg(QStringLiteral("Please wait..."));
    call(h.requeryForms);
    call(h.refreshFormsGrid);
    // The corrected flag is updated ahead of refreshLEAs, so that hook already runs with the new
    // flag in place.
    PyCorrection::UpdateLeaCorrectedFlag(g.ReportYear, g.ReportPeriod, g.CountyID, g.DistrictID, schoolInWork());
    call(h.refreshLEAs);
    const QString category = categoryInView(g.UserGroup);
    // With no known view open the category is empty and this reload is skipped, because an empty
    // list with an empty category would name nothing to load.
    if (!category.isEmpty() && h.refreshForms)
        h.refreshForms({}, category);
    call(h.refreshFormsGrid);
    if (h.refreshTopAndBottomGrid)
        h.refreshTopAndBottomGrid(false);
    call(h.syncSavedValues);
    ShowWaitMsg(QString());
}

void afterScreen()
{
    ShowWaitMsg(QStringLiteral("Please wait..."));
    QElapsedTimer timer;
    timer.start();
    // Waits by handling events in slices of up to 50 ms, so windows keep repainting during the
    // pause. The main window is still disabled at this point, which keeps a click from starting
    // another form. A pause of 0 skips the loop.
    while (timer.elapsed() < FormDispatcher::closingPauseMs())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    ShowWaitMsg(QString());
    QCoreApplication::processEvents();
    if (frameworkHooks().refreshTopAndBottomGrid)
        frameworkHooks().refreshTopAndBottomGrid(true);
    // Enabled only after the grids are refreshed, and ahead of restoring the LEA row.
    setMainEnabled(true);
    if (frameworkHooks().restoreLeaRow)
        frameworkHooks().restoreLeaRow();
}

} // namespace

// Returns a reference, so a caller can change the pause in milliseconds for the whole process.
int& FormDispatcher::closingPauseMs()
{
    static int ms = 1000;
    return ms;
}

bool FormDispatcher::clickAllowed()
{
    const clsGlobalParam& g = gGlobal();
    // Only working group 4 depends on a school, so a blank school name stops that group alone.
    if (g.UserGroup != 4 || !g.SchoolName.trimmed().isEmpty())
        return true;
    inform(QStringLiteral("Please re-select the LEA."));
    return false;
}

void FormDispatcher::dispatch(const Recordset& rsForm)
{
    clsGlobalParam& g = gGlobal();
    // From here on each early return has to enable the main window again; on the full path
    // afterScreen does it. A new exit added below must do the same.
    setMainEnabled(false);
    g.formname = rsForm.value("FORM_NAME").toString();
    g.FormDisplayTitle = rsForm.value("FORM_TITLE1").toString();
    g.FormDisplayName = rsForm.value("FORM_DISPLAY_NAME").toString();
    g.FormNo = rsForm.value("FORM_NO").toInt();
    g.LastModifiedDate = dateOrEmpty(rsForm.value("LAST_MODIFIED_DATE"));
    g.EditCheckDate = dateOrEmpty(rsForm.value("LAST_EDIT_CHECK_DATE"));
    g.NumError = rsForm.value("NUM_ERROR").toInt();
    g.NumRecord = rsForm.value("NUM_RECORD").toInt();
    g.NumWarning = rsForm.value("NUM_WARNING").toInt();
    g.CertKey = CertKeys::certificateFromText(rsForm.value("CERTIFICATE_NUMBER").toString());
    // A row without a form name ends quietly, with no message.
    if (g.formname.isEmpty()) {
        setMainEnabled(true);
        return;
    }
    const QString name = g.formname.toUpper();
    const auto& table = routes();
    const auto route = std::find_if(table.begin(), table.end(), [&](const Route& r) { return name == r.name; });
    if (route == table.end()) {
        setMainEnabled(true);
        ScreenMouseEnabled(true);
        inform(g.FormDisplayName + " currently under process!");
        return;
    }
    bool applies = false;
    // The district flags must be read before the rule runs, since the rules test
    // AllCharterDistrict, RocpType and SmallRocp. If either step fails, checked is false and the
    // click ends without the message that the form does not apply.
    const bool checked = ErrorBox::guard("frmMain", "dgForms_Click", [&] {
        readDistrictRow(g);
        applies = route->applies(name);
    });
    if (!checked) {
        setMainEnabled(true);
        return;
    }
    if (!applies) {
        setMainEnabled(true);
        ShowWaitMsg(QString());
        ScreenMouseEnabled(true);
        // Group 4 works on a charter school, so the message names the school; other groups see the
        // district.
        inform("This entry screen is not applicable for " + leaCell(g.UserGroup == 4 ? "school_name" : "district_name"));
        return;
    }
    if (route->window) {
        // A route can exist before its screen is registered. The user then gets the same message
        // as for a form that has no route.
        const auto factory = EntryScreenRegistry::find(name);
        if (!factory) {
            setMainEnabled(true);
            ScreenMouseEnabled(true);
            inform(g.FormDisplayName + " currently under process!");
            return;
        }
        // The dialog is owned by this block: exec returns when it is closed, and it is destroyed
        // before afterScreen starts its pause and refreshes.
        std::unique_ptr<QDialog> screen = factory();
        screen->exec();
    }
    afterScreen();
}

bool FormDispatcher::hasScreen(const QString& formName)
{
    const QString name = formName.toUpper();
    const auto& table = routes();
    return std::any_of(table.begin(), table.end(), [&](const Route& r) { return r.window && name == r.name; });
}

bool FormDispatcher::screenBuilt(const QString& formName)
{
    // Needs both a route that opens a window and a registered factory, the same two conditions
    // dispatch checks before it creates a screen.
    return hasScreen(formName) && EntryScreenRegistry::find(formName);
}

void FormDispatcher::toggleSelection(Recordset& rsForm)
{
    ErrorBox::guard("frmMain", "dgForms_Click", [&] {
        // A position below 1 means there is no current row to toggle.
        if (rsForm.AbsolutePosition() < 1)
            return;
        const QString selected = rsForm.value("SELECTED").toString();
        // Only the exact texts Yes and No are switched; anything else is left as it is.
        if (selected != QLatin1String("Yes") && selected != QLatin1String("No"))
            return;
        const QString next = selected == QLatin1String("Yes") ? "No" : "Yes";
        // The database is updated first, so if that throws, the recordset still shows the old
        // value.
        conn().execute("update VKW_DARV_FORMS set SELECTED = ? where FORM_NO = ?", {next, rsForm.value("FORM_NO")});
        rsForm.setValue("SELECTED", next);
    });
    // Stands outside the guard, so the grid is redrawn even after a failure or when nothing was
    // toggled.
    if (frameworkHooks().refreshFormsGrid)
        frameworkHooks().refreshFormsGrid();
}

void FormDispatcher::correctionClick(const Recordset& rsForm)
{
    bool asked = false;
    ErrorBox::guard("frmMain", "dgForms_Click", [&] {
        // A form with no records has nothing to correct, so the click is ignored.
        if (rsForm.AbsolutePosition() < 1 || rsForm.value("num_record").toInt() == 0)
            return;
        PyCorrection::State& py = PyCorrection::state();
        // For a form already corrected, the stored note and reason code are put into the shared
        // state before the reason hook is called.
        if (rsForm.value("CORRECTED").toString() == QLatin1String("Yes")) {
            py.gPyCorrectionNote = rsForm.value("PY_CORRECTION_NOTE").toString();
            py.gPyReasonCode = rsForm.value("PY_REASON_CODE").toInt();
        }
        py.gPyFormNo = rsForm.value("form_no").toInt();
        // Set ahead of the hook, so the refresh below still runs if the hook fails. An ignored
        // click leaves it false and refreshes nothing.
        asked = true;
        call(frameworkHooks().showCorrectionReason);
    });
    if (asked)
        ErrorBox::guard("frmMain", "dgForms_Click", [] { afterCorrection(); });
}
