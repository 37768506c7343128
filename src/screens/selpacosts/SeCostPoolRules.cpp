/*
 * Decides whether a cost pool entry may be saved, whether the threshold box is closed and what a
 * new row starts with. refusalOf() gathers the entry's values and the IDs of the LEA's other rows
 * and hands them to refusal(), which works on plain values without the database. The small-SELPA
 * flag and the location both come from TKM_LEAS, looked up by county, district, year and school
 * but not by period. newRow() joins that location with the user-added mark of the picked school,
 * held in the shared selpaCostsState().
 */
#include "screens/selpacosts/SeCostPoolRules.h"

#include "app/clsGlobalParam.h"
#include "data/Database.h"
#include "data/Recordset.h"
#include "data/clsDataAccess.h"
#include "entryform/EntryFormCore.h"
#include "framework/LeaKey.h"
#include "screens/common/DateText.h"
#include "screens/selpacosts/NpsIdentity.h"
#include "screens/selpacosts/SelpaCostsState.h"

namespace SeCostPoolRules {

namespace {

// Text is checked as it stands, while a value of another type is first turned into text, so one
// check serves both typed and stored dates.
bool wholeDate(const QVariant& shownOrStored)
{
    QString text = shownOrStored.typeId() == QMetaType::QString ? shownOrStored.toString()
                                                                 : DateText::textOfStored(shownOrStored);
    return DateText::IsWholeDateText(text);
}

} // namespace

QString refusal(const QVariant& birthDate, const QVariant& placementDate, const QString& id,
                const QStringList& otherIds)
{
    const bool birthValid = wholeDate(birthDate);
    const bool placementValid = wholeDate(placementDate);
    // The dates are judged before the ID, so an entry with a bad date and no ID gets the message
    // about the date.
    if (!birthValid || !placementValid)
        return QStringLiteral("Invalid date provided");
    const QString typed = id.trimmed();
    if (typed.isEmpty())
        return QStringLiteral("Must enter a TOVRAK Student ID");
    // Outer blanks and letter case do not tell two IDs apart: " ab1 " is refused when another row
    // holds "AB1".
    for (const QString& other : otherIds)
        if (other.trimmed().compare(typed, Qt::CaseInsensitive) == 0)
            return QStringLiteral("TOVRAK Student ID already exists");
    return {};
}

QString refusalOf(const EntryFormCore& core, Database& db)
{
    const QString id = QStringLiteral("TOVRAKStudentID");
    // Taken from the record and not from core.value(), because the user may have changed the ID in
    // the box. Off a row it is null, and the typed ID is then compared with those of all the LEA's
    // rows.
    const QVariant stored = core.onRow() ? core.rows().records().value(id) : QVariant();
    return refusal(core.value(QStringLiteral("StudentBirthDate")), core.value(QStringLiteral("StudentPlacementDate")),
                   core.value(id).toString(), otherIds(db, core.key(), stored));
}

QStringList otherIds(Database& db, const LeaKey& key, const QVariant& exceptId)
{
    Recordset rs = clsDataAccess::read(db, "SELECT TOVRAKStudentID FROM SeCostPool WHERE " + LeaKey::rowClause(),
                                       key.rowValues());
    QStringList ids;
    rs.forEachRow([&](Recordset& r) {
        const QVariant id = r.value(0);
        // With IDs 101 and 102 stored and 101 excepted, the list holds just 102, so saving row 101
        // under its own ID does not count as a duplicate.
        if (exceptId.isNull() || id.toString() != exceptId.toString())
            ids << id.toString();
    });
    return ids;
}

bool isNecessarySmallSelpa(Database& db, const LeaKey& key)
{
    // A flag of -1 means yes. A LEA without a matching row counts 0 and is therefore not a
    // necessary small SELPA.
    return db.scalar("SELECT COUNT(*) FROM TKM_LEAS WHERE COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? AND "
                     "FISCAL_YEAR = ? AND SCHOOL_ID = ? AND NSSelpa = -1",
                     {key.county, key.district, key.year, key.school})
               .toInt() > 0;
}

QStringList closedBoxes(const clsGlobalParam& screen, Database& db)
{
    // Closed is the normal case; only a LEA with the flag gets an empty list.
    return isNecessarySmallSelpa(db, LeaKey::of(screen)) ? QStringList() : QStringList{kThreshold};
}

QVariant selpaLocation(Database& db, const LeaKey& key)
{
    return db.scalar("SELECT AU_COUNTY FROM TKM_LEAS WHERE COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? AND "
                     "FISCAL_YEAR = ? AND SCHOOL_ID = ?",
                     {key.county, key.district, key.year, key.school});
}

QVariant selpaLocationOfRow(Database& db, const Recordset& row)
{
    // The period stays unset because selpaLocation() does not use it.
    LeaKey key;
    key.county = row.value(QStringLiteral("COUNTY_ID")).toInt();
    key.district = row.value(QStringLiteral("SCHOOL_DISTRICT_ID")).toInt();
    key.school = row.value(QStringLiteral("SCHOOL_ID")).toInt();
    key.year = row.value(QStringLiteral("FISCAL_YEAR")).toInt();
    return selpaLocation(db, key);
}

QVariantMap identityValues(const NpsIdentity& school)
{
    // The code goes into the LicenseNumber column. userAdded is not part of the map; a new row
    // gets it through fillNewRow().
    return {{QStringLiteral("Name"), school.name},       {QStringLiteral("Address"), school.address},
            {QStringLiteral("City"), school.city},       {QStringLiteral("State"), school.state},
            {QStringLiteral("Zip"), school.zip},         {QStringLiteral("LicenseNumber"), school.code}};
}

void fillNewRow(Recordset& rows, int userAdded, const QVariant& location)
{
    rows.setValue(QStringLiteral("UserAdded"), userAdded);
    rows.setValue(QStringLiteral("SelpaLocation"), location);
}

void newRow(Recordset& rows, Database& db)
{
    // The row must already hold its county, district, school and year, since the location is
    // looked up from these columns.
    fillNewRow(rows, selpaCostsState().pickedNps.userAdded, selpaLocationOfRow(db, rows));
}

} // namespace SeCostPoolRules
