/*
 * Checks an export file against the working database and returns its rows in memory, or throws
 * ImportRefused at the first failure. Tables are loaded first, the form tables by the group names
 * found in EXPORT_FILE_INFO, and formsOf records which forms each one belongs to. The period,
 * status and scope checks then run over the loaded rows with the district ids the file gave. Only
 * after them may a district's filled charters be moved to its own id, in memory.
 */
#include "exchange/ImportValidation.h"

#include "app/clsGlobalParam.h"
#include "data/Database.h"
#include "data/ShortValue.h"
#include "exchange/ImportClosing.h"
#include "exchange/ImportGroups.h"
#include "exchange/ImportScope.h"

#include <QHash>
#include <QSet>

namespace {

const QStringList kRequiredTables{"LEA_FORMS_STATUS", "EXPORT_FILE_INFO", "DARV_FORM_NOTES", "DarvLeaNotes",
                                  "ImportContactInfo"};

struct LeaOf {
    int county, district, school;
};

// A null or non-numeric id reads as 0 here, since toInt gives 0 for what it cannot convert.
LeaOf leaOf(const SourceTable& t, size_t row)
{
    return {t.value(row, "COUNTY_ID").toInt(), t.value(row, "SCHOOL_DISTRICT_ID").toInt(),
            t.value(row, "SCHOOL_ID").toInt()};
}

bool allowedForSome(const ImportScope& scope, const LeaOf& lea, const std::vector<int>& forms)
{
    // An empty list is tested once with kAnyForm; with several forms, a row passes as soon as one
    // is allowed.
    if (forms.empty())
        return scope.allows(lea.county, lea.district, lea.school, ImportScope::kAnyForm);
    for (int form : forms)
        if (scope.allows(lea.county, lea.district, lea.school, form))
            return true;
    return false;
}

// Every row of the table within the scope, for the forms it belongs to.
void requireScope(const ImportScope& scope, const SourceTable& t, const std::vector<int>& forms)
{
    for (size_t r = 0; r < t.rows.size(); ++r)
        if (!allowedForSome(scope, leaOf(t, r), forms))
            throw ImportRefused(QStringLiteral("A row of %1 lies outside the user's scope.").arg(t.name));
}

void requirePeriod(const SourceTable& t, int year, int period)
{
    // column gives -1 for an absent name, so a table lacking either column is left out of this
    // check.
    const int y = t.column("FISCAL_YEAR"), p = t.column("PERIOD_ID");
    if (y < 0 || p < 0)
        return;
    for (const auto& row : t.rows)
        if (row[size_t(y)].toInt() != year || row[size_t(p)].toInt() != period)
            throw ImportRefused(QStringLiteral("A row of %1 is of another year or period.").arg(t.name));
}

// The rows of a district's filled charters that the county office's file
// carries under its own district id go under the district's.
void rekeyFilledCharters(ImportSource& source, const ImportScope& scope)
{
    auto rekey = [&](SourceTable& t, auto&& belongs) {
        const int d = t.requireColumn("SCHOOL_DISTRICT_ID"), s = t.requireColumn("SCHOOL_ID");
        for (size_t r = 0; r < t.rows.size(); ++r) {
            auto& row = t.rows[r];
            // belongs is asked last, only for a filled charter's row under the county office's id;
            // the county and school ids stay as they are.
            if (row[size_t(d)].toInt() == scope.countyOfficeDistrict() && scope.isFilledCharter(row[size_t(s)].toInt()) &&
                belongs(t, r))
                row[size_t(d)] = scope.district();
        }
    };
    // Of the status rows only those with FORM_NO 50 move; a charter's other forms keep the
    // office's id.
    rekey(source.table("LEA_FORMS_STATUS"), [](const SourceTable& t, size_t r) { return t.value(r, "FORM_NO").toInt() == 50; });
    rekey(source.table("EXPORT_FILE_INFO"), [](const SourceTable& t, size_t r) {
        return t.value(r, "FORM_GROUP_NAME").toString().compare("CS_BA", Qt::CaseInsensitive) == 0;
    });
    if (source.has("CS_BA"))
        rekey(source.table("CS_BA"), [](const SourceTable&, size_t) { return true; });
}

} // namespace

ImportSource ImportValidation::bDatabaseValid(Database& file, Database& working, const ImportScope& scope,
                                              const clsGlobalParam& global, const clsGlobalParam& window,
                                              bool priorYearCorrected)
{
    ImportSource::requireOwnTablesOnly(file, working);
    ImportSource source;
    for (const QString& table : kRequiredTables)
        source.load(file, working, table, true);
    // COUNTYMODEL is optional on both sides: it is skipped when the working database has none, and
    // a file without it leaves has() false for the scope check below.
    if (!working.catalogueName("COUNTYMODEL").isEmpty())
        source.load(file, working, "COUNTYMODEL", false);

    // Form groups: catalogue forms kept in tables of the working database,
    // each with a status row of its LEA in the file.
    const SourceTable& info = source.table("EXPORT_FILE_INFO");
    if (info.rows.empty())
        throw ImportRefused(QStringLiteral("The file names no form group."));
    QHash<QString, std::vector<int>> formsOf; // by table name in capitals
    for (size_t r = 0; r < info.rows.size(); ++r) {
        const QString group = info.value(r, "FORM_GROUP_NAME").toString().trimmed();
        // Names are compared trimmed and in capitals, so " cs_ba" after "CS_BA" is the same group,
        // and its tables are loaded once however many rows list it.
        if (formsOf.contains(group.toUpper()))
            continue;
        const std::vector<int> forms = ImportGroups::formNumbers(working, group);
        if (forms.empty())
            throw ImportRefused(QStringLiteral("%1 is no form table of the catalogue.").arg(shortValue(group)));
        if (!ImportSource::isBaseTable(working, group))
            throw ImportRefused(ImportGroups::noTableRefusal(group));
        source.load(file, working, group, true);
        if (!source.table(group).hasLeaKeys())
            throw ImportRefused(QStringLiteral("%1 is no form table of the catalogue.").arg(shortValue(group)));
        formsOf.insert(group.toUpper(), forms);
        for (const ImportGroups::ChildTable& child : ImportGroups::childTables(group)) {
            // A child table the working database lacks is passed over; one it has must be in the
            // file. It takes its parent's forms, so the scope check treats its rows like the
            // parent's.
            if (working.catalogueName(child.table).isEmpty())
                continue;
            source.load(file, working, child.table, true);
            formsOf.insert(child.table.toUpper(), forms);
        }
    }
    // names() covers each table loaded so far, child tables and COUNTYMODEL included.
    for (const QString& name : source.names())
        requirePeriod(source.table(name), global.ReportYear, global.ReportPeriod);

    const SourceTable& status = source.table("LEA_FORMS_STATUS");
    QSet<QString> statusKeys;
    for (size_t r = 0; r < status.rows.size(); ++r) {
        const LeaOf l = leaOf(status, r);
        // County 1, district 23, school 0, form 50 gives 1/23/0/50; without the slashes, county 12
        // with district 3 would give the same text.
        statusKeys.insert(QStringLiteral("%1/%2/%3/%4").arg(l.county).arg(l.district).arg(l.school).arg(status.value(r, "FORM_NO").toInt()));
    }
    for (size_t r = 0; r < info.rows.size(); ++r) {
        const LeaOf l = leaOf(info, r);
        bool found = false;
        // A group may stand for several forms, and a status row for one of them is enough.
        for (int form : formsOf.value(info.value(r, "FORM_GROUP_NAME").toString().trimmed().toUpper()))
            found = found || statusKeys.contains(QStringLiteral("%1/%2/%3/%4").arg(l.county).arg(l.district).arg(l.school).arg(form));
        if (!found)
            throw ImportRefused(QStringLiteral("An export information row has no status row."));
    }

    // Each status row is tested for its own FORM_NO alone, while a row of the form tables below
    // passes if one of its group's forms is allowed.
    for (size_t r = 0; r < status.rows.size(); ++r)
        if (!allowedForSome(scope, leaOf(status, r), {status.value(r, "FORM_NO").toInt()}))
            throw ImportRefused(QStringLiteral("A status row lies outside the user's scope."));
    for (auto it = formsOf.cbegin(); it != formsOf.cend(); ++it)
        requireScope(scope, source.table(it.key()), it.value());
    const SourceTable& notes = source.table("DARV_FORM_NOTES");
    for (size_t r = 0; r < notes.rows.size(); ++r)
        if (!allowedForSome(scope, leaOf(notes, r), ImportGroups::formNumbers(working, notes.value(r, "FORM_NAME").toString())))
            throw ImportRefused(QStringLiteral("A form note lies outside the user's scope."));
    requireScope(scope, source.table("DarvLeaNotes"), {});
    const SourceTable& contacts = source.table("ImportContactInfo");
    for (size_t r = 0; r < contacts.rows.size(); ++r) {
        const LeaOf l = leaOf(contacts, r);
        // A county office's file for the charters a district fills carries the office's contact.
        const bool fillingOffice = scope.fillsCharters() && l.district == scope.countyOfficeDistrict();
        if (!fillingOffice &&
            !ImportClosing::takesContact(scope, global.LogonUserGroup, window, l.county, l.district, l.school))
            throw ImportRefused(QStringLiteral("A contact row lies outside the user's scope."));
    }
    if (source.has("COUNTYMODEL"))
        requireScope(scope, source.table("COUNTYMODEL"), {});
    // With priorYearCorrected set a No is refused, otherwise a Yes; an empty flag passes in both
    // modes.
    const QString refusedFlag = priorYearCorrected ? QStringLiteral("No") : QStringLiteral("Yes");
    for (size_t r = 0; r < status.rows.size(); ++r)
        if (status.value(r, "PY_FORMS_CORRECTED").toString().compare(refusedFlag, Qt::CaseInsensitive) == 0)
            throw ImportRefused(QStringLiteral("The prior-year correction flags do not fit the mode."));

    // This must stay last: run earlier, it would have the scope and status checks judge
    // scope.district() in place of the id the file came with.
    if (global.LogonUserGroup == 3 && !global.bSelpaAu && scope.fillsCharters())
        rekeyFilledCharters(source, scope);
    return source;
}
