/*
 * Prints three attendance summaries from one path, driven by tables that pair line codes with
 * database columns. print() looks up the form code and hands the matching entry to printProgram(),
 * which checks the logon's user group, reads the rows in scope, builds the page heading from the
 * first row and has SummaryFrame print the sections. The byResidence flag of the entry steers the
 * query, its sort order, the grouping and what is hidden for a district logon, so these four have
 * to change together. Each way through printProgram() logs one status.
 */
#include "printing/DistrictAttendanceSummaries.h"

#include "app/clsGlobalParam.h"
#include "data/clsDataAccess.h"
#include "printing/ReportFormat.h"
#include "printing/SummaryFrame.h"

namespace {

using C = SummaryColumn;

// the regular attendance lines all three programs share.
std::vector<SummaryColumn> regularLines()
{
    // Stops at A-9 because A-10 reads a different column in the supplemental summary; the callers
    // add it through withLine().
    return {C::of("A-1", "REGSCHL_KINDER"), C::of("A-2", "REGSCHL_GRADE1TO3"), C::of("A-3", "REGSCHL_GRADE4TO6"),
            C::of("A-4", "REGSCHL_GRADE7TO8"), C::of("A-5", "REGSCHL_GRADE9TO12"), C::of("A-6", "REGSCHL_CONT"),
            C::of("A-7", "REGSCHL_OPP"), C::of("A-8", "REGSCHL_HOME"), C::of("A-9", "SP_EDU_SP_DAY_CLASS")};
}

// Takes the list by value, so the line is added to a copy and the list passed in stays as it was.
std::vector<SummaryColumn> withLine(std::vector<SummaryColumn> lines, const SummaryColumn& last)
{
    lines.push_back(last);
    return lines;
}

// A-11 to B-3 of the district attendance and basic aid summaries, A-13's total column as given.
std::vector<SummaryColumn> secondLines(const char* communityDaySchool)
{
    // A-13 is the one line on which the two callers differ: COMM_DAYSCHL for district attendance,
    // SP_EDU_COMM for basic aid.
    return {C::of("A-11", "SP_EDU_NONPUB_56366"), C::of("A-12", "SP_EDU_NONPUB_56836"), C::of("A-13", communityDaySchool),
            C::of("A-14", "EXT_YEAR_SP_EDU_DAY_CLASS"), C::suffixed("A-15", "ExtSpEdSNF56836"),
            C::of("A-16", "EXT_YEAR_NONPUB_56366"), C::of("A-17", "EXT_YEAR_NONPUB_56836"), C::of("B-1", "REG_OCCU_ADA"),
            C::of("B-2", "ADULT_EDU_CONCURR"), C::of("B-3", "ADULT_EDU_NOT_CONCURR")};
}

// The district attendance summary's five sections.
const std::vector<SummarySection>& districtAttendance()
{
    // Built on the first call and kept, so the returned reference stays good for the rest of the
    // run. The numbers in the report names skip 44: the name ending in 55 goes with 4 and the one
    // ending in 66 with 5, so neither can be derived from the other.
    static const std::vector<SummarySection> sections = {
        {QStringLiteral("rptATT_SDSUMMARY_11"), 1, withLine(regularLines(), C::suffixed("A-10", "SpEdSNF56836"))},
        {QStringLiteral("rptATT_SDSUMMARY_22"), 2, secondLines("COMM_DAYSCHL")},
        {QStringLiteral("rptATT_SDSUMMARY_33"), 3,
         {C::of("B-4", "ADULT_STU_18TH_FULL_STUDY"), C::of("B-5", "ADULT_EDU_CORRECTIONAL"), C::of("B-6", "ADA_TOT"),
          C::of("C-1", "SUMMERSCHL_GRADEK12_CORE", true), C::of("C-2", "SUMMERSCHL_GRADE7TO12", true),
          C::of("C-3", "SUMMERSCHL_RISK_7TO9", true), C::of("C-4", "SUMMERSCHL_RISK_2TO6", true),
          C::of("C-5", "SUMMERSCHL_STAR_2TO6", true), C::of("C-6", "SUMMERSCHL_INT_K4", true),
          C::of("C-7", "SUMMERSCHL_GRADE7TO8_INT", true)}},
        {QStringLiteral("rptATT_SDSUMMARY_55"), 4,
         {C::of("C-8", "SUMMERSCHL_HR_TOT", true), C::of("D-1", "ADA_IND_STUDY"), C::of("D-2", "ADA_JOBWELL1"),
          C::of("D-3", "ADA_JOBWELL2"), C::of("D-4", "APPRENTICE_HR"), C::of("D-5", "CUM_ADA_TOT", true),
          C::of("D-6", "COMM_MAND_5TH_HR_ADA"), C::of("D-7", "COMM_MAND_6TH_HR_ADA"),
          C::of("D-8", "COMM_ALL_OTHR_5TH_HR_ADA"), C::of("D-9", "COMM_ALL_OTHR_6TH_HR_ADA")}},
        {QStringLiteral("rptATT_SDSUMMARY_66"), 5,
         {C::of("D-10", "COMM_AFTER_7TH_HR", true), C::of("D-11", "COMM_AFTER_8TH_HR", true)}},
    };
    return sections;
}

// Basic aid by district of residence: three sections.
const std::vector<SummarySection>& basicAid()
{
    // The first section copies its columns from the district attendance list, which is built first
    // if need be. A change to A-1 to A-10 there shows up here too.
    static const std::vector<SummarySection> sections = {
        {QStringLiteral("rptATT_SD_BSSUMMARY_11"), 1, districtAttendance().front().columns},
        {QStringLiteral("rptATT_SD_BSSUMMARY_22"), 2, secondLines("SP_EDU_COMM")},
        {QStringLiteral("rptATT_SD_BSSUMMARY_33"), 3,
         {C::of("B-4", "ADULT_STU_18TH_FULL_STUDY"), C::of("B-5", "ADULT_EDU_CORRECTIONAL"), C::of("B-6", "ADA_TOT"),
          C::of("B-7", "GRADE1TO12_CUM_ADA", true)}},
    };
    return sections;
}

// Supplemental attendance by district of residence: three sections.
const std::vector<SummarySection>& supplemental()
{
    // Codes do not mean the same columns as in the other two summaries. SP_EDU_NONPUB_56366 is
    // A-10 here and A-11 there, and with no ExtSpEdSNF56836 line the gap grows to two:
    // EXT_YEAR_NONPUB_56366 is A-14 instead of A-16. That is why secondLines() cannot serve here;
    // from B-1 on the codes agree again.
    static const std::vector<SummarySection> sections = {
        {QStringLiteral("rptATT_SD_SUPPSUMMARY_11"), 1, withLine(regularLines(), C::of("A-10", "SP_EDU_NONPUB_56366"))},
        {QStringLiteral("rptATT_SD_SUPPSUMMARY_22"), 2,
         {C::of("A-11", "SP_EDU_NONPUB_56836"), C::of("A-12", "SP_EDU_COMM").footedAs("#,##0.00"),
          C::of("A-13", "EXT_YEAR_SP_EDU_DAY_CLASS"), C::of("A-14", "EXT_YEAR_NONPUB_56366"),
          C::of("A-15", "EXT_YEAR_NONPUB_56836"), C::of("B-1", "REG_OCCU_ADA"), C::of("B-2", "ADULT_EDU_CONCURR"),
          C::of("B-3", "ADULT_EDU_NOT_CONCURR"), C::of("B-4", "ADULT_STU_18TH_FULL_STUDY"),
          C::of("B-5", "ADULT_EDU_CORRECTIONAL")}},
        {QStringLiteral("rptATT_SD_SUPPSUMMARY_33"), 3,
         {C::of("B-6", "ADA_TOT"), C::of("B-7", "GRADE1TO12_CUM_ADA", true)}},
    };
    return sections;
}

// One printable summary: the form code it answers to, the table read, a number handed on to the
// status log, its sections, and whether rows are split by district of residence. The sections are
// held as a function, so a list is built when first asked for and not at program start.
struct Program {
    const char* code;
    const char* table;
    int tabs;
    const std::vector<SummarySection>& (*sections)();
    bool byResidence;
};

// The table name is put into the SQL text as it stands, so it has to remain a constant from this
// list.
const Program kPrograms[] = {{"ATT_SD", "ATT_SD", 4, districtAttendance, false},
                             {"ATT_SD_BS", "ATT_SD_BS", 3, basicAid, true},
                             {"ATT_SD_SUPP", "ATT_SD_SUPP", 4, supplemental, true}};

// The residence's names as the entry screens' residence header finds them
// (the year's open district), else as the row keeps them.
const char* const kResidenceColumns =
    ", a.res_county_id AS res_county_id, a.res_school_district_id AS res_school_district_id,"
    " COALESCE((SELECT r.COUNTY_NAME FROM TKM_LEAS r WHERE r.STAT_TYPE = 'OPEN' AND r.LEA_TYPE = 3"
    " AND r.FISCAL_YEAR = a.FISCAL_YEAR AND r.COUNTY_ID = a.res_county_id AND r.SCHOOL_DISTRICT_ID = a.res_school_district_id"
    " LIMIT 1), a.Res_County_Name) AS res_county_name,"
    " COALESCE((SELECT r.SCHOOL_DISTRICT_NAME FROM TKM_LEAS r WHERE r.STAT_TYPE = 'OPEN' AND r.LEA_TYPE = 3"
    " AND r.FISCAL_YEAR = a.FISCAL_YEAR AND r.COUNTY_ID = a.res_county_id AND r.SCHOOL_DISTRICT_ID = a.res_school_district_id"
    " LIMIT 1), a.Res_School_District_Name) AS res_school_district_name";

// The logon scope's district rows of the year and period with their names
// and, per line, the two figures and their total (empty counts as 0). The
// columns named come from the sections' tables, never from the database.
Recordset scopedRows(Database& db, const Program& program, bool district)
{
    // The scope comes from the global parameters of the logon, not from the window's.
    const clsGlobalParam& g = gGlobal();
    const QString table = QString::fromLatin1(program.table);
    QString sql = QStringLiteral("SELECT l.COUNTY_ID AS COUNTY_ID, l.COUNTY_NAME AS county_name,"
                                 " l.SCHOOL_DISTRICT_ID AS school_district_id, l.SCHOOL_DISTRICT_NAME AS school_district_name");
    if (program.byResidence)
        sql += QLatin1String(kResidenceColumns);
    // Adds the figures of all the program's sections at once, so one read serves the whole
    // summary.
    sql += SummaryFrame::totalledColumns(program.sections(), QStringLiteral("a."));
    // A table name cannot be a bound value, hence the arg(); it is applied to this piece of text
    // alone. The inner join leaves out a row that has no TKM_LEAS entry for the same year, county,
    // district and school.
    sql += QStringLiteral(" FROM %1 a JOIN TKM_LEAS l ON l.FISCAL_YEAR = a.FISCAL_YEAR AND l.COUNTY_ID = a.COUNTY_ID"
                          " AND l.SCHOOL_DISTRICT_ID = a.SCHOOL_DISTRICT_ID AND l.SCHOOL_ID = a.SCHOOL_ID"
                          " WHERE a.SCHOOL_ID = 0 AND a.COUNTY_ID = ? AND a.FISCAL_YEAR = ? AND a.PERIOD_ID = ?")
               .arg(table);
    // Values follow the order of the question marks: county, year, period, and last the district
    // when its condition is added.
    QVariantList values{g.lnglogonCounty, g.ReportYear, g.ReportPeriod};
    if (district) {
        sql += QStringLiteral(" AND a.SCHOOL_DISTRICT_ID = ?");
        values << g.lnglogonDistrict;
    }
    // The order matches the grouping of groupingOf(): district first, then county of residence,
    // then district of residence. Rows of one group have to arrive next to each other.
    sql += program.byResidence ? QStringLiteral(" ORDER BY a.SCHOOL_DISTRICT_ID, a.res_county_id, a.res_school_district_id")
                               : QStringLiteral(" ORDER BY a.SCHOOL_DISTRICT_ID");
    return clsDataAccess::read(db, sql, values);
}

// Per district a group header with its number and name (for the residence
// programs also the county of residence, and per row the district of
// residence on a key line).
SummaryFrame::Grouping groupingOf(const Program& program)
{
    // Without residence the district number alone makes the group and its header has one line. By
    // residence the county joins in: a district with rows for counties 1 and 2 of residence gets
    // two groups, each headed by a district line and a county line, with the district of residence
    // on the key line of each row.
    const SummaryGroupField number{QStringLiteral("school_district_id"), 900, QString()};
    const SummaryGroupField name{QStringLiteral("school_district_name"), 5000, QString()};
    if (!program.byResidence)
        return {{number.field}, {{number, name}}};
    const SummaryGroupField resCounty{QStringLiteral("res_county_id"), 900, QStringLiteral("00")};
    const SummaryGroupField resCountyName{QStringLiteral("res_county_name"), 5000, QString()};
    return {{number.field, name.field, resCounty.field, resCountyName.field},
            {{number, name}, {resCounty, resCountyName}},
            {QStringLiteral("res_school_district_id"), QStringLiteral("res_school_district_name")}};
}

void printProgram(Database& db, const Program& program, const SummaryPrinter::Program& p, const clsGlobalParam& window)
{
    const clsGlobalParam& g = gGlobal();
    // Group 3 sees its own district only and group 2 the districts of its county; other groups are
    // turned away before anything is read.
    const bool district = g.LogonUserGroup == 3;
    if (!district && g.LogonUserGroup != 2) {
        SummaryFrame::log(p.displayName, program.tabs, SummaryFrame::notForGroup());
        return;
    }
    Recordset rows = scopedRows(db, program, district);
    if (rows.RecordCount() == 0) {
        SummaryFrame::log(p.displayName, program.tabs, SummaryFrame::noRecords());
        return;
    }
    // The heading is read from the current row, so the set must stand on its first one. Any row
    // would give the same county number, as the query is limited to one county.
    rows.MoveFirst();
    SummaryFrame::Heading heading{rows.value(QStringLiteral("COUNTY_ID")),
                                  ReportFormat::text(rows.value(QStringLiteral("county_name"))), QVariant(), QString()};
    // For a county logon both district values stay empty, since the rows can cover several
    // districts.
    if (district) {
        heading.districtId = g.lnglogonDistrict;
        heading.districtName = ReportFormat::text(rows.value(QStringLiteral("school_district_name")));
    }
    // A district's own number and name print in the page header only.
    const auto hideDistrict = [&](Report& r) {
        // A county logon keeps the group headers, which tell its districts apart.
        if (!district)
            return;
        // Here the group header holds nothing but the district's number and name, so Section6 and
        // Section7 are hidden outright.
        if (!program.byResidence) {
            r.section(QStringLiteral("Section6")).setVisible(false);
            r.section(QStringLiteral("Section7")).setVisible(false);
            return;
        }
        // The header also carries the county of residence, which must stay, so just the two
        // district controls are hidden. They are found by name and depend on the district line
        // coming first in groupingOf().
        r.control(QStringLiteral("Section6"), QStringLiteral("Text1")).setVisible(false);
        r.control(QStringLiteral("Section6"), QStringLiteral("Text2")).setVisible(false);
    };
    const bool printed =
        SummaryFrame::printSections(program.sections(), rows, groupingOf(program), p, window, heading, hideDistrict);
    // A false result from printSections() is logged in the same words as an empty set of rows.
    SummaryFrame::log(p.displayName, program.tabs, printed ? SummaryFrame::printed() : SummaryFrame::noRecords());
}

} // namespace

// Compares the whole trimmed code, so "ATT_SD" does not catch "ATT_SD_BS". The result tells
// whether the code belongs here, not whether paper came out: a refused user group or an empty set
// of rows still gives true, and false lets the caller try elsewhere.
bool DistrictAttendanceSummaries::print(Database& db, const SummaryPrinter::Program& p, const clsGlobalParam& window)
{
    const QString code = p.formName.trimmed();
    for (const Program& program : kPrograms)
        if (code == QLatin1String(program.code)) {
            printProgram(db, program, p, window);
            return true;
        }
    return false;
}
