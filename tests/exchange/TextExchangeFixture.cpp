/*
 * Sets up the demo database for the text-file tests and gives them the steps they share: log on,
 * write a file, export or import it, and read the tables back. The constructor puts narrower
 * tables in place of the schema's own, and a test then calls logon, whose values in the shared
 * gGlobal object are read by both exportRows and import. Questions raised during an import are
 * collected in prompts and answered from a list given by the test. Tables come back as sorted text
 * rows, so two snapshots can be compared directly.
 */
#include "TextExchangeFixture.h"

#include "data/Recordset.h"
#include "data/clsDataAccess.h"
#include "data/clsTableCols.h"
#include "exchange/AsciiLine.h"
#include "framework/CertKeyText.h"
#include "framework/clsMyCRC32.h"

#include <QFile>

namespace {
// Narrower tables of the same keys; the schema's block-grant, infant funding and
// county office attendance tables make way for them.
const char* const kGroupTables = R"(
DROP TABLE AttCsBgCoe;
DROP TABLE AttCsBgCoeAda;
DELETE FROM TABLE_INFO WHERE table_name = 'AttCsBgCoe';
CREATE TABLE AttCsBgCoe (FISCAL_YEAR LONG NOT NULL, PERIOD_ID LONG NOT NULL, COUNTY_ID LONG NOT NULL,
    SCHOOL_DISTRICT_ID LONG NOT NULL, SCHOOL_ID LONG NOT NULL, DATER DATETIME, ADA_TOTAL DOUBLE, CERT_KEY LONG,
    PRIMARY KEY (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID));
CREATE TABLE AttCsBgCoeAda (FISCAL_YEAR LONG NOT NULL, PERIOD_ID LONG NOT NULL, COUNTY_ID LONG NOT NULL,
    SCHOOL_DISTRICT_ID LONG NOT NULL, SCHOOL_ID LONG NOT NULL, RES_COUNTY_ID LONG NOT NULL,
    RES_SCHOOL_DISTRICT_ID LONG NOT NULL, ADA DOUBLE, CERT_KEY LONG,
    PRIMARY KEY (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, RES_COUNTY_ID, RES_SCHOOL_DISTRICT_ID));
DROP TABLE InfantFunding;
DROP TABLE InfantFundingAllocation;
DROP TABLE InfantFundingTransfer;
CREATE TABLE InfantFunding (FISCAL_YEAR LONG NOT NULL, PERIOD_ID LONG NOT NULL, COUNTY_ID LONG NOT NULL,
    SCHOOL_DISTRICT_ID LONG NOT NULL, SCHOOL_ID LONG NOT NULL, FUNDED_SLOTS LONG, CERT_KEY LONG,
    PRIMARY KEY (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID));
CREATE TABLE InfantFundingAllocation (FISCAL_YEAR LONG NOT NULL, PERIOD_ID LONG NOT NULL, COUNTY_ID LONG NOT NULL,
    SCHOOL_DISTRICT_ID LONG NOT NULL, SCHOOL_ID LONG NOT NULL, SelpaAUDist LONG NOT NULL,
    SelpaAUDistSchoolId LONG NOT NULL, AMOUNT CURRENCY, CERT_KEY LONG,
    PRIMARY KEY (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, SelpaAUDist, SelpaAUDistSchoolId));
CREATE TABLE InfantFundingTransfer (FISCAL_YEAR LONG NOT NULL, PERIOD_ID LONG NOT NULL, COUNTY_ID LONG NOT NULL,
    SCHOOL_DISTRICT_ID LONG NOT NULL, SCHOOL_ID LONG NOT NULL, TrType INTEGER NOT NULL, SelpaAU LONG,
    SelpaAuName TEXT(100) COLLATE NOCASE, SelpaAuSchoolId LONG NOT NULL, SelpaDist LONG NOT NULL,
    SelpaDistrictName TEXT(100) COLLATE NOCASE, SelpaDistSchoolId LONG NOT NULL, AMOUNT CURRENCY, CERT_KEY LONG,
    PRIMARY KEY (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, TrType, SelpaAuSchoolId, SelpaDist,
                 SelpaDistSchoolId));
DROP TABLE AttCoe;
DROP TABLE AeCoe;
CREATE TABLE AttCoe (FISCAL_YEAR LONG NOT NULL, PERIOD_ID LONG NOT NULL, COUNTY_ID LONG NOT NULL,
    SCHOOL_DISTRICT_ID LONG NOT NULL, SCHOOL_ID LONG NOT NULL, ADA DOUBLE, CERT_KEY LONG,
    PRIMARY KEY (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID));
CREATE TABLE AeCoe (FISCAL_YEAR LONG NOT NULL, PERIOD_ID LONG NOT NULL, COUNTY_ID LONG NOT NULL,
    SCHOOL_DISTRICT_ID LONG NOT NULL, SCHOOL_ID LONG NOT NULL, RES_COUNTY_ID LONG NOT NULL,
    RES_SCHOOL_DISTRICT_ID LONG NOT NULL, ADA DOUBLE, CERT_KEY LONG,
    PRIMARY KEY (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, RES_COUNTY_ID, RES_SCHOOL_DISTRICT_ID));
)";
}

// The script has to run before a test touches these tables. It drops each one first, because a
// CREATE TABLE on a name the schema already uses would fail.
TextExchangeFixture::TextExchangeFixture()
{
    db().executeScript(QString::fromLatin1(kGroupTables));
    // With ATT_SD emptied, a count or snapshot of it shows only rows the test itself brought in.
    db().execute("delete from ATT_SD");
}

// Gives the current selection and the logged-on user the same county, district and school, so the
// two agree. The year is fixed at 2003; only the period can be chosen. The values go into the
// shared object, so call this before exportRows or import.
void TextExchangeFixture::logon(int group, int county, int district, int school, int period)
{
    clsGlobalParam& g = gGlobal();
    g.UserGroup = g.LogonUserGroup = group;
    g.CountyID = g.lnglogonCounty = g.LogonCountyID = county;
    g.DistrictID = g.lnglogonDistrict = g.LogonDistrictID = district;
    g.SchoolId = g.lnglogonSchool = school;
    g.ReportYear = 2003;
    g.ReportPeriod = period;
}

QString TextExchangeFixture::writeFile(const QString& name, const QStringList& lines)
{
    const QString path = program.folder() + "/Import/" + name;
    QFile f(path);
    // EXPECT is used because the ASSERT macros return without a value and so do not compile in a
    // function that returns a QString.
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // join puts CR LF between the lines only, so one more is added to end the last: {"a", "b"} is
    // written as a, CR LF, b, CR LF. The text goes through toAnsi, so the file holds those bytes
    // and not UTF-16.
    f.write(clsMyCRC32::toAnsi(lines.join("\r\n") + "\r\n"));
    return path;
}

QStringList TextExchangeFixture::fileLines(const QString& path)
{
    return AsciiLine::readLines(path);
}

// The year and period are taken from the shared parameters, so they are the ones the last logon
// set. The result goes to the Export folder, apart from the Import folder that writeFile uses.
AsciiExportResult TextExchangeFixture::exportRows(const QString& table, int formNo, const std::vector<ExportLea>& leas,
                                                  const QString& name)
{
    const clsGlobalParam& g = gGlobal();
    return AsciiExport::ExportAsciiProgram(db(), {table, formNo, program.folder() + "/Export/" + name, g.ReportYear,
                                                  g.ReportPeriod, leas});
}

AsciiImportOutcome TextExchangeFixture::import(const QString& path, std::vector<int> answers)
{
    // The lambda owns a copy of the answers and is mutable because it removes each one it gives.
    // With answers {7, 6} the first question gets 7 and the second 6; from the third on the list
    // is empty and 6, the value for Yes, is returned.
    AsciiImport importer(db(), gGlobal(), [this, answers](const QString& prompt, const QString&) mutable {
        prompts << prompt;
        if (answers.empty())
            return 6;
        const int a = answers.front();
        answers.erase(answers.begin());
        return a;
    });
    // A fixed clock, 4 December 2003 at 09:05:07, keeps anything that the import derives from the
    // time the same on each run.
    return importer.run(path, QDateTime(QDate(2003, 12, 4), QTime(9, 5, 7)));
}

int TextExchangeFixture::count(const QString& sql, const QVariantList& params)
{
    // A query that yields no value counts as 0, since an invalid or null QVariant converts to 0.
    return db().scalar(sql, params).toInt();
}

QStringList TextExchangeFixture::rowsOf(const QString& table)
{
    // SQL promises no row order without an ORDER BY, so the rows are sorted by the table's key
    // columns. The table needs at least one key, or the statement would end in a bare "order by".
    const QStringList keys = clsTableCols::keysOf(db(), table).toStringList();
    Recordset rs = clsDataAccess::read(db(), "select * from " + table + " order by " + keys.join(", "));
    QStringList rows;
    rs.forEachRow([&](Recordset& r) {
        QStringList values;
        // CERT_KEY is left out, so two rows with the same data compare equal even when their
        // certification keys differ.
        for (int c = 0; c < r.fieldCount(); ++c)
            if (r.field(c).name != "CERT_KEY")
                values << CertKeyText::valueText(r.value(c), r.field(c).type);
        rows << values.join(",");
    });
    return rows;
}

QStringList TextExchangeFixture::everything()
{
    QStringList all;
    // The rows of the tables follow each other with no table name between them, in this fixed
    // order. A table missing from this list can change without a snapshot showing it, so extend
    // the list when the import writes to a new one.
    for (const char* t : {"ATT_SD", "LEA_FORMS_STATUS", "AttCsBgCoe", "AttCsBgCoeAda", "InfantFunding",
                          "InfantFundingAllocation", "InfantFundingTransfer", "AttCoe", "AeCoe", "TKM_LEAS",
                          "PY_CORRECTION_REASON", "VKW_DARV_FORMS"})
        all << rowsOf(t);
    return all;
}
