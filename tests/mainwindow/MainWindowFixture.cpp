/*
 * Prepares the state shared by the main window tests: rows in a fresh schema, recorders in place
 * of the shell services, and globals that describe a logged-on user. The constructor loads the
 * data and installs the recorders, a test then calls logon() and Form_Load, and the helpers read
 * back what the model lists or the database holds. Services and hooks outlive a single test, so
 * the destructor resets them.
 */
#include "MainWindowFixture.h"

#include "support/StatusLog.h"

#include "app/AppHooks.h"
#include "app/Settings.h"

namespace {
// Several rows exist to be filtered out: district 300 is closed, 5003 is a school with CHARTER_ID
// 'N', and the 2002 row repeats district 100 in another year. District 900 sits in county 36 but
// has AU_COUNTY 41, so it can appear only where a view crosses counties. Among the forms, 3 is off
// for 2003, 4 is for the COE and 5 is annual only. Tests compare whole lists, so a new open row
// for 2003 can change their results.
const char* const kData = R"(
INSERT INTO TKM_LEAS (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, COUNTY_NAME, SCHOOL_DISTRICT_NAME,
    SCHOOL_NAME, LEA_TYPE, CHARTER_ID, STAT_TYPE, DISTRICT_TYPE, SELPA_AU_REGION, SELPA_DISTRICTREGION, AU_COUNTY,
    CS_BA_CHARTER_FILL_BY_DIST, SELPA_NAME) VALUES
(2003, 41, 10413, 0, 'Marrow', 'Marrow COE', NULL, 2, 'N', 'OPEN', 'UNIFIED', '4102', '4102', 41, 0, NULL),
(2003, 41, 100, 0, 'Marrow', 'Alder Elementary', NULL, 3, 'N', 'OPEN', 'ELEMENTARY', '4101', '4101', 41, 0, NULL),
(2003, 41, 200, 0, 'Marrow', 'Birch Unified', NULL, 3, 'N', 'OPEN', 'UNIFIED', '4102', '4102', 41, 0, NULL),
(2003, 41, 300, 0, 'Marrow', 'Closed District', NULL, 3, 'N', 'CLOSED', 'UNIFIED', '4102', '4102', 41, 0, NULL),
(2003, 41, 100, 5001, 'Marrow', 'Alder Elementary', 'Alder Charter', 4, 'Y', 'OPEN', NULL, '4101', '4101', 41, 0, NULL),
(2003, 41, 100, 5002, 'Marrow', 'Alder Elementary', 'Alder Filled Charter', 4, 'Y', 'OPEN', 'ELEMENTARY', '4101', '4101', 41, -1, NULL),
(2003, 41, 100, 5003, 'Marrow', 'Alder Elementary', 'Alder Middle', 4, 'N', 'OPEN', 'ELEMENTARY', '4101', '4101', 41, 0, NULL),
(2003, 41, 100, 7001, 'Marrow', 'Alder Elementary', 'North SELPA', 5, 'N', 'OPEN', NULL, '4101', '4101', 41, 0, 'North SELPA'),
(2003, 36, 900, 0, 'Quillon', 'Quillon Unified', NULL, 3, 'N', 'OPEN', 'UNIFIED', '4101', '4101', 41, 0, NULL),
(2002, 41, 100, 0, 'Marrow', 'Alder Elementary', NULL, 3, 'N', 'OPEN', 'ELEMENTARY', '4101', '4101', 41, 0, NULL);
INSERT INTO VKW_DARV_FORMS (FORM_NO, FORM_NAME, FORM_DISPLAY_NAME, FORM_TITLE1, CATEGORY, SCHD, COE, CHARTER, SELPA,
    REPORTING_PERIOD, FY_2003, PROGRAM_TYPE, SELECTED) VALUES
(1, 'ATT_SD', 'District Attendance', 'Attendance', 'A', 'Y', 'N', 'N', 'N', 'P-1,P-2,Annual', 'Y', 1, 'No'),
(2, 'REV_SD', 'District Revenue', 'Revenue', 'R', 'Y', 'N', 'N', 'N', 'P-1,P-2,Annual', 'Y', 2, 'No'),
(27, 'ATT_PY', 'Prior Year Attendance', 'Prior', 'A', 'Y', 'N', 'N', 'N', 'P-1,P-2,Annual', 'Y', 1, 'No'),
(3, 'ATT_OLD', 'Old Attendance', 'Old', 'A', 'Y', 'N', 'N', 'N', 'P-1,P-2,Annual', 'N', 1, 'No'),
(4, 'ATT_COE', 'County Attendance', 'County', 'A', 'N', 'Y', 'N', 'N', 'P-1,P-2,Annual', 'Y', 1, 'No'),
(5, 'ATT_ANN', 'Annual Only', 'Annual', 'A', 'Y', 'N', 'N', 'N', 'Annual', 'Y', 1, 'No');
INSERT INTO PY_CORRECTION_REASON (PY_REASON_CODE, PY_REASON_DESC) VALUES (0, 'None'), (1, 'Late data');
)";

// Writes 36 rows: 3 periods by 2 districts by 6 forms, all at school 0. NUM_RECORD is ten times
// the form number, so form 27 gets 270 and a count can be traced to its form. Form 1 alone carries
// a certificate number.
void addStatusRows(Database& db)
{
    for (int period : {1, 2, 3})
        for (int district : {100, 200})
            for (int form : {1, 2, 27, 3, 4, 5})
                db.execute("INSERT INTO LEA_FORMS_STATUS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID,"
                           " SCHOOL_ID, FORM_NO, NUM_RECORD, CERTIFICATE_NUMBER, PY_REASON_CODE, PY_FORMS_CORRECTED)"
                           " VALUES (2003, ?, 41, ?, 0, ?, ?, ?, 0, 'No')",
                           {period, district, form, form * 10, form == 1 ? QVariant(255) : QVariant()});
}
}

MainWindowFixture::MainWindowFixture()
{
    program.db().executeScript(QString::fromUtf8(kData));
    addStatusRows(program.db());
    // Resetting comes first; done after the assignments below, it would wipe the recorders.
    mainWindowServices() = MainWindowServices();
    mainWindowServices().timeProcess = [] {};
    mainWindowServices().showLogon = [this] { ++logouts; };
    appHooks().componentStatus = [this](int year, int period) {
        componentCalls.emplace_back(year, period);
        return true;
    };
    periodSettingText() = "1";
}

// The recorders capture this fixture, so they must be gone before it is. FYIndex is static and
// would carry a chosen year into the next test.
MainWindowFixture::~MainWindowFixture()
{
    mainWindowServices() = MainWindowServices();
    appHooks().componentStatus = nullptr;
    MainWindowModel::FYIndex() = 0;
}

// Fills the globals directly, without the logon window, and so has to run before Form_Load. Year
// 2003 and county 41 match the rows in kData; tests that need another view change UserGroup
// afterwards.
void MainWindowFixture::logon(int group, int district, int school)
{
    clsGlobalParam& g = gGlobal();
    g.LogonUserGroup = g.UserGroup = group;
    g.CountyID = 41;
    g.DistrictID = district;
    g.SchoolId = school;
    g.lnglogonCounty = 41;
    g.lnglogonDistrict = district;
    g.lnglogonSchool = school;
    g.ReportYear = 2003;
    g.ReportPeriod = 1;
    g.Username = "Pat Doe";
}

QStringList MainWindowFixture::leaKeys()
{
    QStringList keys;
    if (!model.leas.rsDist)
        return keys;
    // Walks a copy because tests check the position of the model's own recordset after reading the
    // keys. A list that was not opened gives the same empty result as one without rows.
    Recordset copy = *model.leas.rsDist;
    copy.forEachRow([&](Recordset& r) {
        keys << r.value("DISTRICT_ID").toString() + "/" + r.value("SCHOOL_ID").toString();
    });
    return keys;
}

QStringList MainWindowFixture::formNames()
{
    QStringList names;
    if (!model.forms.rsForm)
        return names;
    Recordset copy = *model.forms.rsForm;
    copy.forEachRow([&](Recordset& r) { names << r.value("FORM_NAME").toString(); });
    return names;
}

QString MainWindowFixture::dbText(const QString& sql, const QVariantList& params)
{
    return program.db().scalar(sql, params).toString();
}

QString MainWindowFixture::statusLogOf(const std::function<void()>& command)
{
    // The leading :: picks the free function; without it the member would call itself without end.
    return ::statusLogOf(command);
}
