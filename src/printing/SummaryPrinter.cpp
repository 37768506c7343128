#include "printing/SummaryPrinter.h"

#include "app/clsGlobalParam.h"
#include "data/clsDataAccess.h"
#include "printing/CharterSummaries.h"
#include "printing/CountyOfficeSummaries.h"
#include "printing/PrintWait.h"
#include "printing/ReportFormat.h"
#include "printing/RocpSummary.h"
#include "printing/SelectedReports.h"
#include "printing/SummaryFrame.h"

namespace {

// The district attendance summary's five sections.
const std::vector<SummarySection>& districtAttendance()
{
    using C = SummaryColumn;
    static const std::vector<SummarySection> sections = {
        {QStringLiteral("rptATT_SDSUMMARY_11"), 1,
         {C::of("A-1", "REGSCHL_KINDER"), C::of("A-2", "REGSCHL_GRADE1TO3"), C::of("A-3", "REGSCHL_GRADE4TO6"),
          C::of("A-4", "REGSCHL_GRADE7TO8"), C::of("A-5", "REGSCHL_GRADE9TO12"), C::of("A-6", "REGSCHL_CONT"),
          C::of("A-7", "REGSCHL_OPP"), C::of("A-8", "REGSCHL_HOME"), C::of("A-9", "SP_EDU_SP_DAY_CLASS"),
          C::suffixed("A-10", "SpEdSNF56836")}},
        {QStringLiteral("rptATT_SDSUMMARY_22"), 2,
         {C::of("A-11", "SP_EDU_NONPUB_56366"), C::of("A-12", "SP_EDU_NONPUB_56836"), C::of("A-13", "COMM_DAYSCHL"),
          C::of("A-14", "EXT_YEAR_SP_EDU_DAY_CLASS"), C::suffixed("A-15", "ExtSpEdSNF56836"),
          C::of("A-16", "EXT_YEAR_NONPUB_56366"), C::of("A-17", "EXT_YEAR_NONPUB_56836"), C::of("B-1", "REG_OCCU_ADA"),
          C::of("B-2", "ADULT_EDU_CONCURR"), C::of("B-3", "ADULT_EDU_NOT_CONCURR")}},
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

// District attendance: the logon scope's district rows of the year and
// period, grouped by district, in five sections. The columns named come from
// the sections' table above, never from the database.
void printDistrictAttendance(Database& db, const SummaryPrinter::Program& p, const clsGlobalParam& window)
{
    const clsGlobalParam& g = gGlobal();
    const bool district = g.LogonUserGroup == 3;
    const int tabs = 4;
    if (!district && g.LogonUserGroup != 2) {
        SummaryFrame::log(p.displayName, tabs, SummaryFrame::notForGroup());
        return;
    }
    // Each district row with its names and, per line, the two figures and their total (empty counts as 0).
    QString sql = QStringLiteral("SELECT l.COUNTY_ID AS COUNTY_ID, l.COUNTY_NAME AS county_name,"
                                 " l.SCHOOL_DISTRICT_ID AS school_district_id, l.SCHOOL_DISTRICT_NAME AS SCHOOL_DISTRICT_NAME")
                  + SummaryFrame::totalledColumns(districtAttendance(), QStringLiteral("a."));
    sql += QStringLiteral(" FROM ATT_SD a JOIN TKM_LEAS l ON l.FISCAL_YEAR = a.FISCAL_YEAR AND l.COUNTY_ID = a.COUNTY_ID"
                          " AND l.SCHOOL_DISTRICT_ID = a.SCHOOL_DISTRICT_ID AND l.SCHOOL_ID = a.SCHOOL_ID"
                          " WHERE a.SCHOOL_ID = 0 AND a.COUNTY_ID = ? AND a.FISCAL_YEAR = ? AND a.PERIOD_ID = ?");
    QVariantList values{g.lnglogonCounty, g.ReportYear, g.ReportPeriod};
    if (district) {
        sql += QStringLiteral(" AND a.SCHOOL_DISTRICT_ID = ?");
        values << g.lnglogonDistrict;
    }
    sql += QStringLiteral(" ORDER BY a.SCHOOL_DISTRICT_ID");
    Recordset rows = clsDataAccess::read(db, sql, values);
    if (rows.RecordCount() == 0) {
        SummaryFrame::log(p.displayName, tabs, SummaryFrame::noRecords());
        return;
    }
    rows.MoveFirst();
    SummaryFrame::Heading heading{rows.value(QStringLiteral("COUNTY_ID")),
                                  ReportFormat::text(rows.value(QStringLiteral("county_name"))), QVariant(), QString()};
    if (district) {
        heading.districtId = g.lnglogonDistrict;
        heading.districtName = ReportFormat::text(rows.value(QStringLiteral("SCHOOL_DISTRICT_NAME")));
    }
    const SummaryFrame::Grouping grouping{{QStringLiteral("school_district_id")},
                                          {{{QStringLiteral("school_district_id"), 900, QString()},
                                            {QStringLiteral("SCHOOL_DISTRICT_NAME"), 5000, QString()}}}};
    const bool printed = SummaryFrame::printSections(districtAttendance(), rows, grouping, p, window, heading, [&](Report& r) {
        if (district) {
            r.section(QStringLiteral("Section6")).setVisible(false);
            r.section(QStringLiteral("Section7")).setVisible(false);
        }
    });
    SummaryFrame::log(p.displayName, tabs, printed ? SummaryFrame::printed() : SummaryFrame::noRecords());
}

} // namespace

void SummaryPrinter::print(Database& db, const Program& p, const clsGlobalParam& window)
{
    PrintWait wait;
    wait.setMessage(QStringLiteral("Generating the Report and Printing..."));
    const QString code = p.formName.trimmed();
    if (code == QLatin1String("ATT_SD")) {
        printDistrictAttendance(db, p, window);
        return;
    }
    if (CountyOfficeSummaries::print(db, p, window) || RocpSummary::print(db, p, window)
        || CharterSummaries::print(db, p, window))
        return;
    // The other programs' summaries are not built yet; the second tax program has no layout.
    const struct {
        const char* code;
        int tabs;
        bool upper;
    } waiting[] = {{"TAXMISC", 7, true}, {"ATT_SD_BS", 3, false}, {"ATT_SD_SUPP", 4, false}};
    for (const auto& w : waiting)
        if ((w.upper ? code.toUpper() : code) == QLatin1String(w.code)) {
            SummaryFrame::log(p.displayName, w.tabs, SelectedReports::notAvailable());
            return;
        }
}
