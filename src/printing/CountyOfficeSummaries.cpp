/*
 * Prints the summary of one of two forms, chosen by form code, from that form's own table. The
 * code selects a fixed list of sections, and that list drives both the value columns of the query
 * and the layout of the printed report, so the two stay in step. The rows are read once within the
 * logon scope and passed with the sections to SummaryFrame, which prints them grouped by county
 * and district of residence. Each path for a known code logs exactly one status line.
 */
#include "printing/CountyOfficeSummaries.h"

#include "app/clsGlobalParam.h"
#include "data/clsDataAccess.h"
#include "printing/SummaryFrame.h"

namespace {

using C = SummaryColumn;

// The three captions stand in the same order as the three field names given to C::named below:
// elementary, high, then the field without either word as the grand total. Swapping names in one
// place only would print figures under the wrong caption.
SummarySection section(const char* designer, std::vector<SummaryColumn> columns)
{
    return {QString::fromLatin1(designer), 1, std::move(columns),
            {QStringLiteral("Elementary"), QStringLiteral("High"), QStringLiteral("Grand Total")},
            QStringLiteral("#,##0.00")};
}

// The list is built on the first call and kept for the life of the program, so print can hold a
// pointer to it. The strings are field names and not display text: a spelling such as Elemantary
// has to stay as the data has it.
const std::vector<SummarySection>& communitySchools()
{
    static const std::vector<SummarySection> sections = {section(
        "rptATTCOECCSESUMMARY_11",
        {C::named("A-1", "CountyCommunitySchoolsElemantary", "CountyCommunitySchoolsHigh", "CountyCommunitySchools"),
         C::named("A-2", "SpecialDayClassElementary", "SpecialDayClassHigh", "SpecialDayClass"),
         C::named("A-3", "SpecialDayClassExtendedYearElementary", "SpecialDayClassExtendedYearHigh",
                  "SpecialDayClassExtendedYear"),
         C::suffixed("A-4", "SpEdNpNs56366"), C::suffixed("A-5", "SpEdExtYr56366"),
         C::named("A-6", "NonPublicSchoolsLicensedChildrenInstitutionElementary",
                  "NonPublicSchoolsLicensedChildrenInstitutionHigh", "NonPublicSchoolsLicensedChildrenInstitution"),
         C::named("A-7", "NonPublicSchoolsLicensedChildrenInstitutionElementaryExtended",
                  "NonPublicSchoolsLicensedChildrenInstitutionHighExtended",
                  "NonPublicSchoolsLicensedChildrenInstitutionExtended"),
         C::named("A-8", "TotalADAElementary", "TotalADAHigh", "TotalADA")})};
    return sections;
}

// Two sections of eight lines each, printed from the same rows. Within a section every line is
// followed by its Class counterpart, as A-1 by A-2. The counterpart's names cannot be derived by
// adding a prefix, because A-12 uses the shorter ClassNPSLCI form, so they are written out.
const std::vector<SummarySection>& countyCharter()
{
    static const std::vector<SummarySection> sections = {
        section("rptATTCOECHCCSESUMMARY_11",
                {C::named("A-1", "CountyCommunitySchoolsElemantary", "CountyCommunitySchoolsHigh", "CountyCommunitySchools"),
                 C::named("A-2", "ClassCountyCommunitySchoolsElemantary", "ClassCountyCommunitySchoolsHigh",
                          "ClassCountyCommunitySchools"),
                 C::named("A-3", "SpecialDayClassElementary", "SpecialDayClassHigh", "SpecialDayClass"),
                 C::named("A-4", "ClassSpecialDayClassElementary", "ClassSpecialDayClassHigh", "ClassSpecialDayClass"),
                 C::named("A-5", "SpecialDayClassExtendedYearElementary", "SpecialDayClassExtendedYearHigh",
                          "SpecialDayClassExtendedYear"),
                 C::named("A-6", "ClassSpecialDayClassExtendedYearElementary", "ClassSpecialDayClassExtendedYearHigh",
                          "ClassSpecialDayClassExtendedYear"),
                 C::suffixed("A-7", "SpEdNpNs56366"), C::suffixed("A-8", "ClassSpEdNpNs56366")}),
        section("rptATTCOECHCCSESUMMARY_22",
                {C::suffixed("A-7", "SpEdExtYr56366"), C::suffixed("A-8", "ClassSpEdExtYr56366"),
                 C::named("A-9", "NonPublicSchoolsLicensedChildrenInstitutionElementary",
                          "NonPublicSchoolsLicensedChildrenInstitutionHigh", "NonPublicSchoolsLicensedChildrenInstitution"),
                 C::named("A-10", "ClassNonPublicSchoolsLicensedChildrenInstitutionElementary",
                          "ClassNonPublicSchoolsLicensedChildrenInstitutionHigh",
                          "ClassNonPublicSchoolsLicensedChildrenInstitution"),
                 C::named("A-11", "NonPublicSchoolsLicensedChildrenInstitutionElementaryExtended",
                          "NonPublicSchoolsLicensedChildrenInstitutionHighExtended",
                          "NonPublicSchoolsLicensedChildrenInstitutionExtended"),
                 C::named("A-12", "ClassNPSLCIElementaryExtended", "ClassNPSLCIHighExtended", "ClassNPSLCIExtended"),
                 C::named("A-13", "TotalADAElementary", "TotalADAHigh", "TotalADA"),
                 C::named("A-14", "ClassTotalADAElementary", "ClassTotalADAHigh", "ClassTotalADA")})};
    return sections;
}

// The logon scope's rows of the table in the year and period, per district of
// residence, with each line's total (empty counts as 0).
Recordset rowsOf(Database& db, const QString& table, const std::vector<SummarySection>& sections)
{
    // The scope's SQL carries the conditions and its values fill the markers, so both must come
    // from the same call. The table name is joined into the text because a marker cannot stand for
    // an identifier; it is one of the two literals set in print. Sorting by residence first keeps
    // the rows of one residence district together, also when several reporting districts or
    // schools supply them.
    const SummaryFrame::Scope scope = SummaryFrame::logonScope();
    return clsDataAccess::read(
        db,
        QStringLiteral("SELECT RES_COUNTY_ID, RES_SCHOOL_DISTRICT_ID, ResCountyName, ResSchoolDistName")
            + SummaryFrame::totalledColumns(sections) + QStringLiteral(" FROM ") + table + QStringLiteral(" WHERE ")
            + scope.sql + QStringLiteral(" ORDER BY RES_COUNTY_ID, RES_SCHOOL_DISTRICT_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID"),
        scope.values);
}

} // namespace

bool CountyOfficeSummaries::print(Database& db, const SummaryPrinter::Program& p, const clsGlobalParam& window)
{
    // Trimming and upper case let a code such as " AttCoeCcSe " match. False means the code is
    // neither of the two and nothing was logged; once it matches, the result is true even if no
    // page comes out.
    const QString code = p.formName.trimmed().toUpper();
    const std::vector<SummarySection>* sections = nullptr;
    QString table;
    if (code == QLatin1String("ATTCOECCSE")) {
        sections = &communitySchools();
        table = QStringLiteral("AttCoeCcSe");
    } else if (code == QLatin1String("ATTCOECHCCSE")) {
        sections = &countyCharter();
        table = QStringLiteral("AttCoeCHCcSe");
    } else {
        return false;
    }
    const int tabs = 2;
    const clsGlobalParam& g = gGlobal();
    // Tested before the query, so a group outside 2 to 4 gets its status line without any rows
    // being read.
    if (g.LogonUserGroup < 2 || g.LogonUserGroup > 4) {
        SummaryFrame::log(p.displayName, tabs, SummaryFrame::notForGroup());
        return true;
    }
    const Recordset rows = rowsOf(db, table, *sections);
    if (rows.RecordCount() == 0) {
        SummaryFrame::log(p.displayName, tabs, SummaryFrame::noRecords());
        return true;
    }
    const QStringList keys{QStringLiteral("RES_COUNTY_ID"), QStringLiteral("RES_SCHOOL_DISTRICT_ID"),
                           QStringLiteral("ResCountyName"), QStringLiteral("ResSchoolDistName")};
    // The columns refer to keys by index, so a change in the order of that list must be carried
    // over here, or the 00 pattern would land on a field other than the county number.
    const SummaryFrame::Grouping grouping{
        keys, {{{keys[0], 500, QStringLiteral("00")}, {keys[1], 900, QString()}, {keys[2], 3000, QString()},
                {keys[3], 5000, QString()}}}};
    const bool printed = SummaryFrame::printSections(*sections, rows, grouping, p, window, SummaryFrame::logonLea(db));
    // A false result from printSections is logged with the same words as an empty read.
    SummaryFrame::log(p.displayName, tabs, printed ? SummaryFrame::printed() : SummaryFrame::noRecords());
    return true;
}
