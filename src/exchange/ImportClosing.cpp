/*
 * Copies three tables of the import file into the working database. run picks the tables and
 * columns, copyRows turns each accepted row into an upsert, and takesContact decides by user group
 * which contact rows are accepted.
 */
#include "exchange/ImportClosing.h"

#include "app/clsGlobalParam.h"
#include "data/Database.h"
#include "exchange/ImportScope.h"
#include "exchange/ImportSource.h"
#include "exchange/ImportTableWriter.h"

#include <functional>

namespace {

void copyRows(Database& db, const SourceTable& t, const QStringList& keys, const QStringList& columns,
              const std::function<bool(size_t)>& takes = {})
{
    ImportTableWriter w(db, t.name, t.columns);
    for (size_t r = 0; r < t.rows.size(); ++r) {
        if (takes && !takes(r))
            continue;
        QVariantList keyValues, values;
        for (const QString& k : keys)
            keyValues << t.value(r, k);
        for (const QString& c : columns)
            values << t.value(r, c);
        w.upsert(keys, keyValues, columns, values);
    }
}

QStringList nonKeyColumns(const SourceTable& t, const QStringList& keys)
{
    QStringList out;
    // Compared without case, so that a key column spelled differently in the file is not also
    // written as a plain value.
    for (const QString& c : t.columns)
        if (!keys.contains(c, Qt::CaseInsensitive))
            out << c;
    return out;
}

const QStringList kLeaKeys{"COUNTY_ID", "SCHOOL_DISTRICT_ID", "SCHOOL_ID", "FISCAL_YEAR", "PERIOD_ID"};

} // namespace

bool ImportClosing::takesContact(const ImportScope& scope, int group, const clsGlobalParam& window, int county,
                                 int district, int school)
{
    // Groups 2 to 4 compare one number each with the window's LEA, group 5 asks the scope, and any
    // other group takes no contact.
    switch (group) {
    case 2: return county == window.CountyID;
    case 3: return district == window.DistrictID;
    case 4: return school == window.SchoolId;
    case 5: return scope.allows(county, district, school, ImportScope::kAnyForm);
    default: return false;
    }
}

void ImportClosing::run(Database& db, const ImportSource& source, const ImportScope& scope,
                        const clsGlobalParam& global, const clsGlobalParam& window)
{
    Transaction tx(db);
    const QStringList answerKeys = kLeaKeys + QStringList{"TYPE"};
    const SourceTable& answers = source.table("DarvLeaNotes");
    copyRows(db, answers, answerKeys, nonKeyColumns(answers, answerKeys));
    // COUNTYMODEL is the one table that may be absent; the other two are fetched without asking.
    if (source.has("COUNTYMODEL"))
        copyRows(db, source.table("COUNTYMODEL"), kLeaKeys, {"FundingModel"});
    const SourceTable& contacts = source.table("ImportContactInfo");
    copyRows(db, contacts, kLeaKeys, nonKeyColumns(contacts, kLeaKeys), [&](size_t r) {
        // The user group comes from global but the LEA from window, so the two parameter objects
        // must not be swapped.
        return takesContact(scope, global.LogonUserGroup, window, contacts.value(r, "COUNTY_ID").toInt(),
                            contacts.value(r, "SCHOOL_DISTRICT_ID").toInt(), contacts.value(r, "SCHOOL_ID").toInt());
    });
    tx.commit();
}
