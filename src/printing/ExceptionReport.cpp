/*
 * Builds two parameterised queries from the report kind and the logon group, one for the answer
 * rows and one for the LEA whose identity heads the page. The entry point runs the answers query
 * first and stops when it returns nothing; otherwise it groups the rows, fills the title and
 * footer captions, looks up the LEA and opens the preview. Logon identity comes from the global
 * parameter object, while year, period and display texts come from the window's own. The group
 * tests of the two queries mirror each other, so a change of scope in one usually needs the
 * matching change in the other.
 */
#include "printing/ExceptionReport.h"

#include "app/Product.h"
#include "app/clsGlobalParam.h"
#include "data/clsDataAccess.h"
#include "printing/ReportFactory.h"
#include "printing/ReportFormat.h"
#include "printing/ReportFrame.h"
#include "printing/ReportOutput.h"

#include <QStringList>

namespace {
using Kind = rptDarvLeaNotes::Kind;

// The values bind to the question marks of the SQL by position, so each added condition must
// append its values in the same order.
struct Query {
    QString sql;
    QVariantList params;
};

// The result serves both as the filter on the TYPE column and as the last word of the form name,
// so changing it alters which rows are found.
const char* typeOf(Kind kind)
{
    switch (kind) {
    case Kind::Charter: return "CHARTER";
    case Kind::District: return "DISTRICT";
    case Kind::County: break;
    }
    return "COUNTY";
}

// The answers in scope; a logon group that the report has no scope for sees none.
Query answers(Kind kind, const clsGlobalParam& g, const clsGlobalParam& window)
{
    const bool ownCharter = kind == Kind::Charter && g.LogonUserGroup == 4;
    Query q;
    // An answer other than 1, NULL included, reads as NO, and a school id of zero or less becomes
    // NULL.
    q.sql = QStringLiteral(
        "SELECT CASE WHEN n.Qn1 = 1 THEN 'YES' ELSE 'NO' END AS qn1, CASE WHEN n.Qn2 = 1 THEN 'YES' ELSE 'NO' END AS qn2,"
        " CASE WHEN n.Qn3 = 1 THEN 'YES' ELSE 'NO' END AS qn3, CASE WHEN n.Qn4 = 1 THEN 'YES' ELSE 'NO' END AS qn4,"
        " CASE WHEN n.SCHOOL_ID <= 0 THEN NULL ELSE n.SCHOOL_ID END AS SCHOOL_ID, ");
    // Outside a charter's own report the district column becomes text led by a two-digit county:
    // county 7 and district 12345 give "07  12345", county 19 gives "19  12345". The conditions
    // below use the qualified n.SCHOOL_DISTRICT_ID and so still compare the stored id.
    q.sql += ownCharter ? QStringLiteral("n.SCHOOL_DISTRICT_ID AS SCHOOL_DISTRICT_ID, ")
                        : QStringLiteral("CASE WHEN n.COUNTY_ID < 10 THEN '0' || n.COUNTY_ID ELSE CAST(n.COUNTY_ID AS TEXT) END"
                                         " || '  ' || n.SCHOOL_DISTRICT_ID AS SCHOOL_DISTRICT_ID, ");
    q.sql += QStringLiteral("n.FISCAL_YEAR, n.PERIOD_ID, n.COUNTY_ID, n.TYPE, n.SCHOOL_DISTRICT_NAME, n.SCHOOL_NAME,"
                            " n.Qn1Comments, n.Qn2Comments, n.Qn3Comments, n.Qn4Comments FROM DarvLeaNotes n"
                            " WHERE n.COUNTY_ID = ? AND n.FISCAL_YEAR = ? AND n.PERIOD_ID = ? AND n.TYPE = ?");
    q.params = {g.lnglogonCounty, window.ReportYear, window.ReportPeriod, QString::fromLatin1(typeOf(kind))};
    const int group = g.LogonUserGroup;
    // Charter answers narrow with the group: 2 sees the schools of the whole county, 3 those of
    // its district, 4 its own school alone. For the district kind, group 2 needs no further
    // condition and group 3 is held to its own district.
    if (kind == Kind::Charter && group == 2) {
        q.sql += QStringLiteral(" AND n.SCHOOL_ID > 0");
    } else if (kind == Kind::Charter && group == 3) {
        q.sql += QStringLiteral(" AND n.SCHOOL_ID > 0 AND n.SCHOOL_DISTRICT_ID = ?");
        q.params << g.lnglogonDistrict;
    } else if (ownCharter) {
        q.sql += QStringLiteral(" AND n.SCHOOL_DISTRICT_ID = ? AND n.SCHOOL_ID = ?");
        q.params << g.lnglogonDistrict << g.lnglogonSchool;
    } else if (kind == Kind::County || (kind == Kind::District && group == 3)) {
        // The county kind is limited to the logon district whatever the group is.
        q.sql += QStringLiteral(" AND n.SCHOOL_DISTRICT_ID = ?");
        q.params << g.lnglogonDistrict;
    } else if (!(kind == Kind::District && group == 2)) {
        // A condition that is never true keeps the statement and its four parameters valid while
        // returning no rows, which makes show() return false.
        q.sql += QStringLiteral(" AND 1 = 0");
    }
    // The qualified names sort by the stored ids instead of the composed district text.
    q.sql += QStringLiteral(" ORDER BY n.COUNTY_ID, n.SCHOOL_DISTRICT_ID, n.SCHOOL_ID");
    return q;
}

// The LEA from whose point of view the report is made.
Query header(Kind kind, const clsGlobalParam& g, int year)
{
    Query q{QStringLiteral("SELECT * FROM TKM_LEAS WHERE FISCAL_YEAR = ? AND COUNTY_ID = ?"), {year, g.lnglogonCounty}};
    const int group = g.LogonUserGroup;
    // These branches must cover each combination that answers() lets through. The county kind, and
    // charter reports for group 2, take the county's type 2 row without looking at its status.
    if (kind == Kind::County || (kind == Kind::Charter && group == 2)) {
        q.sql += QStringLiteral(" AND LEA_TYPE = 2");
    } else if (kind == Kind::District && group == 2) {
        q.sql += QStringLiteral(" AND LEA_TYPE = 2 AND STAT_TYPE = 'OPEN' AND SCHOOL_ID = 0");
    } else if (kind == Kind::Charter && group == 4) {
        q.sql += QStringLiteral(" AND SCHOOL_ID > 0 AND STAT_TYPE = 'OPEN' AND CHARTER_ID = 'Y' AND LEA_TYPE = 4"
                                " AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = ?");
        q.params << g.lnglogonDistrict << g.lnglogonSchool;
    } else if (kind == Kind::Charter) {
        // Reached in practice by group 3 alone, since other charter groups have either matched
        // above or found no answers.
        q.sql += QStringLiteral(" AND SCHOOL_DISTRICT_ID = ? AND LEA_TYPE = 3");
        q.params << g.lnglogonDistrict;
    } else {
        // What remains is the district kind for a group other than 2; answers() leaves only group
        // 3 with rows here.
        q.sql += QStringLiteral(" AND LEA_TYPE = 3 AND STAT_TYPE = 'OPEN' AND SCHOOL_ID = 0 AND SCHOOL_DISTRICT_ID = ?");
        q.params << g.lnglogonDistrict;
    }
    return q;
}

// A designer without the named control makes this throw ReportError, so each report used here
// needs all the title labels that are set.
void setCaption(Report& r, const QString& control, const QString& text)
{
    r.control(QStringLiteral("Section1"), control).setCaption(text);
}

// Reads the first row only and needs at least one; the caller checks the count.
void leaLabels(Report& r, Recordset& lea)
{
    lea.MoveFirst();
    const QString district = QStringLiteral("District: ") + ReportFormat::text(lea.value(QStringLiteral("school_district_name")));
    setCaption(r, QStringLiteral("lblDistrictName"), district);
    setCaption(r, QStringLiteral("lblCountyID"), ReportFormat::number(lea.value(QStringLiteral("county_id")), QStringLiteral("00")));
    setCaption(r, QStringLiteral("lblCountyName"), QStringLiteral("County: ") + ReportFormat::text(lea.value(QStringLiteral("county_name"))));
    setCaption(r, QStringLiteral("lblDistrictID"), ReportFormat::text(lea.value(QStringLiteral("school_district_id"))));
    const QVariant school = lea.value(QStringLiteral("school_id"));
    // No school id, or zero, means the row is the district or county itself: the school label is
    // emptied and the district caption set above stands.
    if (!school.isValid() || school.toLongLong() == 0) {
        setCaption(r, QStringLiteral("lblSchoolID"), QString());
        return;
    }
    setCaption(r, QStringLiteral("lblSchoolID"), ReportFormat::number(school, QStringLiteral("0000000")) + QStringLiteral("  ")
                                                     + ReportFormat::number(lea.value(QStringLiteral("charter_no")), QStringLiteral("0000")));
    // An id of -1 still gets its number label but no school name. Other ids rewrite the district
    // caption, for example "District: North : Hill School".
    if (school.toLongLong() != -1)
        setCaption(r, QStringLiteral("lblDistrictName"),
                   district + QStringLiteral(" : ") + ReportFormat::text(lea.value(QStringLiteral("school_name"))));
}
} // namespace

bool ExceptionReport::show(Database& db, Kind kind, const clsGlobalParam& window)
{
    const clsGlobalParam& g = gGlobal();
    const Query q = answers(kind, g, window);
    Recordset rows = clsDataAccess::read(db, q.sql, q.params);
    // Checked before a report is built, so an empty scope costs one query and opens nothing.
    if (rows.RecordCount() == 0)
        return false;
    // Only the county kind asks the factory for a designer; the other kinds, and a factory that
    // returns null, use the common layout.
    std::unique_ptr<Report> report = kind == Kind::County ? ReportFactory::GetReport(QStringLiteral("DARVLEANOTES")) : nullptr;
    if (!report)
        report = std::make_unique<rptDarvLeaNotes>(kind);
    // The rows are moved into the grouping and must not be read afterwards. The seven key columns
    // separate one LEA's group from the next.
    report->setDataSource(ShapedRecordset::group(std::move(rows),
                                                 {QStringLiteral("FISCAL_YEAR"), QStringLiteral("PERIOD_ID"), QStringLiteral("COUNTY_ID"),
                                                  QStringLiteral("SCHOOL_DISTRICT_ID"), QStringLiteral("SCHOOL_ID"),
                                                  QStringLiteral("SCHOOL_DISTRICT_NAME"), QStringLiteral("SCHOOL_NAME")},
                                                 QStringLiteral("Command1")));
    const QString fiscalYear = ReportFrame::fiscalYearLine(window.FiscalYearText);
    setCaption(*report, QStringLiteral("lblFormName"), QStringLiteral("Certification Exception Report - ") + typeOf(kind));
    setCaption(*report, QStringLiteral("LBLFISCALYEAR"), fiscalYear);
    setCaption(*report, QStringLiteral("LBLPERIOD"), window.PeriodText);
    report->control(QStringLiteral("Sec45"), QStringLiteral("lblVersion"))
        .setCaption(QStringLiteral("%1-%2").arg(window.ReportYear).arg(versionText()));
    report->control(QStringLiteral("Sec45"), QStringLiteral("label4")).setCaption(ReportFrame::productLine());
    report->Caption = QStringList{QStringLiteral("Certification Exception Report"), fiscalYear, window.PeriodText,
                                  QStringLiteral("County : ") + window.CountyName, QStringLiteral("District : ") + window.DistrictName}
                          .join(QStringLiteral(" \\ "));
    report->Width = 740;
    report->Height = 520;
    const Query lea = header(kind, g, window.ReportYear);
    Recordset leaRow = clsDataAccess::read(db, lea.sql, lea.params);
    // Without a matching LEA row the identity labels keep the designer's captions and the report
    // is still shown.
    if (leaRow.RecordCount() > 0)
        leaLabels(*report, leaRow);
    // Page width and height are derived from the orientation, so it is set before the preview is
    // made.
    report->setOrientation(QPageLayout::Landscape);
    reportOutput().preview(*report);
    return true;
}
