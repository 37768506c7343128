#include "printing/CharterSummaries.h"

#include "app/clsGlobalParam.h"
#include "data/clsDataAccess.h"
#include "printing/ProgramPrints.h"
#include "printing/ReportFormat.h"
#include "printing/SummaryFrame.h"

namespace {

constexpr int kTabs = 3;

// One row per charter school of the logon scope in the year and period, with
// its county, district and school names and the value columns read from the
// source (a table or subquery aliased "a" with the five LEA keys).
Recordset schoolRows(Database& db, const QString& columns, const QString& source)
{
    const SummaryFrame::Scope scope = SummaryFrame::logonScope(QStringLiteral("a."));
    const QString sql = QStringLiteral("SELECT l.COUNTY_ID AS COUNTY_ID, l.COUNTY_NAME AS county_name,"
                                       " l.SCHOOL_DISTRICT_ID AS school_district_id,"
                                       " l.SCHOOL_DISTRICT_NAME AS school_district_name,"
                                       " l.SCHOOL_ID AS school_id, l.SCHOOL_NAME AS school_name")
                        + columns + QStringLiteral(" FROM ") + source
                        + QStringLiteral(" a JOIN TKM_LEAS l ON l.FISCAL_YEAR = a.FISCAL_YEAR AND l.COUNTY_ID = a.COUNTY_ID"
                                         " AND l.SCHOOL_DISTRICT_ID = a.SCHOOL_DISTRICT_ID AND l.SCHOOL_ID = a.SCHOOL_ID"
                                         " WHERE a.SCHOOL_ID <> 0 AND ")
                        + scope.sql + QStringLiteral(" ORDER BY a.SCHOOL_DISTRICT_ID, a.SCHOOL_ID");
    return clsDataAccess::read(db, sql, scope.values);
}

// Sections per district, one block per school under its number and name. The
// heading names the county of the first row; a district its own district, a
// charter school its district and school, and neither sees district bands; a
// charter school's blocks go without the school's line.
bool printSchools(const std::vector<SummarySection>& sections, const Recordset& rows, const SummaryPrinter::Program& p,
                  const clsGlobalParam& window)
{
    const clsGlobalParam& g = gGlobal();
    Recordset first = rows;
    first.MoveFirst();
    SummaryFrame::Heading heading{first.value(QStringLiteral("COUNTY_ID")),
                                  ReportFormat::text(first.value(QStringLiteral("county_name"))), QVariant(), QString()};
    const int group = g.LogonUserGroup;
    if (group == 3 || group == 4) {
        heading.districtId = g.lnglogonDistrict;
        heading.districtName = ReportFormat::text(first.value(QStringLiteral("school_district_name")));
    }
    if (group == 4)
        heading.districtName += QStringLiteral(" : ") + ReportFormat::text(first.value(QStringLiteral("school_name")));
    const QString id = QStringLiteral("school_id");
    const SummaryFrame::Grouping grouping{{QStringLiteral("school_district_id")},
                                          {{{QStringLiteral("school_district_id"), 900, QString()},
                                            {QStringLiteral("school_district_name"), 5000, QString()}}},
                                          {id, QStringLiteral("school_name")}};
    return SummaryFrame::printSections(sections, rows, grouping, p, window, heading, [&](Report& r) {
        r.control(QStringLiteral("Section3"), QStringLiteral("txtKey") + id).format = QStringLiteral("0000000");
        if (group == 2)
            return;
        r.section(QStringLiteral("Section6")).setVisible(false);
        r.section(QStringLiteral("Section7")).setVisible(false);
        if (group != 4)
            return;
        r.control(QStringLiteral("Section1"), QStringLiteral("lblSchoolID"))
            .setCaption(ReportFormat::number(g.lnglogonSchool, QStringLiteral("0000000")));
        for (const QString& key : grouping.keyFields)
            r.control(QStringLiteral("Section3"), QStringLiteral("txtKey") + key).setVisible(false);
    });
}

// The sections of each row source in turn; a source without rows ends the
// summary with the no-records line.
void printSources(const ProgramPrints::SummarySources& layout, Database& db, const SummaryPrinter::Program& p,
                  const clsGlobalParam& window)
{
    bool printed = false;
    for (int source = 0; source < layout.count; ++source) {
        const auto& sections = layout.sections(source);
        const Recordset rows = schoolRows(db, SummaryFrame::totalledColumns(sections, QStringLiteral("a.")),
                                          layout.rowSource(source));
        if (rows.RecordCount() == 0) {
            SummaryFrame::log(p.displayName, kTabs, SummaryFrame::noRecords());
            return;
        }
        printed = printSchools(sections, rows, p, window) || printed;
    }
    SummaryFrame::log(p.displayName, kTabs, printed ? SummaryFrame::printed() : SummaryFrame::noRecords());
}

} // namespace

bool CharterSummaries::print(Database& db, const SummaryPrinter::Program& p, const clsGlobalParam& window)
{
    const QString code = p.formName.trimmed();
    ProgramPrints::SummaryRun branch;
    int tabs = kTabs;
    if (code == QLatin1String("ATT_CS_RL") || code == QLatin1String("ATT_CS_BG_U")) {
        const ProgramPrints::SummarySources* layout = ProgramPrints::summarySources(code);
        if (!layout)
            return false;
        branch = [layout](Database& db, const SummaryPrinter::Program& p, const clsGlobalParam& window) {
            printSources(*layout, db, p, window);
        };
    } else if (code == QLatin1String("CS_BA")) {
        const ProgramPrints::Summary* own = ProgramPrints::summary(code);
        if (!own)
            return false;
        branch = own->run;
        tabs = own->tabs;
    } else {
        return false;
    }
    const int group = gGlobal().LogonUserGroup;
    if (group < 2 || group > 4)
        SummaryFrame::log(p.displayName, tabs, SummaryFrame::notForGroup());
    else
        branch(db, p, window);
    return true;
}
