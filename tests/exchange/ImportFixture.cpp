/*
 * Sets up a working database and an export file, fills both with rows, runs the import and turns
 * tables into text for comparison. The constructor starts from a file with schema only, clears the
 * working tables that tests fill themselves and logs on a district user; a test then puts its rows
 * and calls runImport. The logon and the row helpers share year 2003 and period 2, so these have
 * to change together.
 */
#include "exchange/ImportFixture.h"

#include <sqlite3.h>

ImportFixture::ImportFixture()
{
    const QString path = filePath();
    TestProgram::buildDatabase(path, TestProgram::Data::SchemaOnly);
    file_ = std::make_unique<Database>(path);
    // The tests put the entered rows they need themselves.
    for (const char* table : {"ATT_SD", "BRL_SD_CSP_NEW", "CS_BA", "LEA_FORMS_STATUS", "DARV_FORM_NOTES",
                              "DarvLeaNotes", "ImportContactInfo", "EXPORT_FILE_INFO"})
        working().execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
    logOn(3, 41, 68841, 0);
}

void ImportFixture::logOn(int group, int county, int district, int school)
{
    clsGlobalParam& g = gGlobal();
    g.LogonUserGroup = group;
    // Groups other than 4 work as group 3: logOn(2, ...) leaves LogonUserGroup at 2 but sets
    // UserGroup to 3.
    g.UserGroup = group == 4 ? 4 : 3;
    g.ReportYear = 2003;
    g.ReportPeriod = 2;
    g.CountyID = g.LogonCountyID = county;
    g.DistrictID = g.LogonDistrictID = district;
    g.SchoolId = school;
    g.CopyTo(window);
}

void ImportFixture::putStatus(Database& db, int county, int district, int school, int form, const Values& more)
{
    Values v{{"FISCAL_YEAR", 2003}, {"PERIOD_ID", 2},           {"COUNTY_ID", county},
             {"SCHOOL_DISTRICT_ID", district}, {"SCHOOL_ID", school}, {"FORM_NO", form}};
    // The extra columns are appended without a check, so more must not repeat one of the six
    // columns above.
    v.insert(v.end(), more.begin(), more.end());
    insertRow(db, "LEA_FORMS_STATUS", v);
}

void ImportFixture::putInfo(const QString& group, int county, int district, int school)
{
    insertRow(file(), "EXPORT_FILE_INFO",
           {{"FORM_GROUP_NAME", group}, {"FISCAL_YEAR", 2003}, {"PERIOD_ID", 2}, {"COUNTY_ID", county},
            {"SCHOOL_DISTRICT_ID", district}, {"SCHOOL_ID", school}, {"CERTIFICATE", 0}, {"IMPORTED", ""}});
}

void ImportFixture::putAttSd(Database& db, int county, int district, int school, double kinder)
{
    // The record key follows the value, cut to a whole number: 9 gives 63, 3.25 gives 22 (from
    // 22.75).
    insertRow(db, "ATT_SD",
           {{"FISCAL_YEAR", 2003}, {"PERIOD_ID", 2}, {"COUNTY_ID", county}, {"SCHOOL_DISTRICT_ID", district},
            {"SCHOOL_ID", school}, {"ELEM_REGSCHL_KINDER", kinder}, {"CERT_KEY", int(kinder * 7)}});
}

void ImportFixture::createInBoth(const QString& createSql)
{
    working().executeScript(createSql);
    file().executeScript(createSql);
}

CertifiedImport::Outcome ImportFixture::runImport(std::deque<int> answers)
{
    return CertifiedImport::importDatabase(file(), working(), gGlobal(), window, priorYearCorrected, runTime,
                                           [this, answers](const QString& q) mutable {
                                               // The lambda uses up its own copy of the answers,
                                               // while questions belongs to the fixture and grows
                                               // over repeated runs.
                                               questions << q;
                                               if (answers.empty())
                                                   return int(ImportRun::Yes);
                                               const int a = answers.front();
                                               answers.pop_front();
                                               return a;
                                           });
}

QString ImportFixture::dump(Database& db, const QString& table)
{
    QString out;
    // Sorts by column position, so the table needs at least five columns.
    Statement st(db, "SELECT * FROM \"" + table + "\" ORDER BY 1, 2, 3, 4, 5");
    while (st.step()) {
        // A NULL column gives a null pointer, which fromUtf8 turns into an empty string; NULL and
        // empty text therefore look the same in a dump.
        for (int i = 0; i < sqlite3_column_count(st.handle()); ++i)
            out += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st.handle(), i))) + "|";
        out += "\n";
    }
    return out;
}

QString ImportFixture::dumpWorking(const QStringList& tables)
{
    QString out;
    for (const QString& t : tables)
        out += t + ":\n" + dump(working(), t);
    return out;
}
