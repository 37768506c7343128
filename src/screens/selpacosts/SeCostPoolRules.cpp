#include "screens/selpacosts/SeCostPoolRules.h"

#include "app/clsGlobalParam.h"
#include "data/Database.h"
#include "data/Recordset.h"
#include "data/clsDataAccess.h"
#include "framework/LeaKey.h"
#include "screens/common/DateText.h"
#include "screens/selpacosts/NpsIdentity.h"

#include <QDateTime>

namespace SeCostPoolRules {

namespace {

const QStringList kDates{QStringLiteral("StudentBirthDate"), QStringLiteral("StudentPlacementDate")};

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
    if (!birthValid || !placementValid)
        return QStringLiteral("Invalid date provided");
    const QString typed = id.trimmed();
    if (typed.isEmpty())
        return QStringLiteral("Must enter a TOVRAK Student ID");
    for (const QString& other : otherIds)
        if (other.trimmed().compare(typed, Qt::CaseInsensitive) == 0)
            return QStringLiteral("TOVRAK Student ID already exists");
    return {};
}

QStringList otherIds(Database& db, const LeaKey& key, const QVariant& exceptId)
{
    Recordset rs = clsDataAccess::read(db, "SELECT TOVRAKStudentID FROM SeCostPool WHERE " + LeaKey::rowClause(),
                                       key.rowValues());
    QStringList ids;
    rs.forEachRow([&](Recordset& r) {
        const QVariant id = r.value(0);
        if (exceptId.isNull() || id.toString() != exceptId.toString())
            ids << id.toString();
    });
    return ids;
}

bool isNecessarySmallSelpa(Database& db, const LeaKey& key)
{
    return db.scalar("SELECT COUNT(*) FROM TKM_LEAS WHERE COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? AND "
                     "FISCAL_YEAR = ? AND SCHOOL_ID = ? AND NSSelpa = -1",
                     {key.county, key.district, key.year, key.school})
               .toInt() > 0;
}

QStringList closedBoxes(const clsGlobalParam& screen, Database& db)
{
    return isNecessarySmallSelpa(db, LeaKey::of(screen)) ? QStringList() : QStringList{kThreshold};
}

QVariant selpaLocation(Database& db, const LeaKey& key)
{
    return db.scalar("SELECT AU_COUNTY FROM TKM_LEAS WHERE COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? AND "
                     "FISCAL_YEAR = ? AND SCHOOL_ID = ?",
                     {key.county, key.district, key.year, key.school});
}

void fillNewRow(Recordset& rows, const NpsIdentity& school, const QVariant& location)
{
    rows.setValue(QStringLiteral("Name"), school.name);
    rows.setValue(QStringLiteral("Address"), school.address);
    rows.setValue(QStringLiteral("City"), school.city);
    rows.setValue(QStringLiteral("State"), school.state);
    rows.setValue(QStringLiteral("Zip"), school.zip);
    rows.setValue(QStringLiteral("LicenseNumber"), school.code);
    rows.setValue(QStringLiteral("UserAdded"), school.userAdded);
    rows.setValue(QStringLiteral("SelpaLocation"), location);
}

void storeDates(Recordset& rows)
{
    for (const QString& column : kDates) {
        const QVariant shown = rows.value(column);
        if (shown.typeId() != QMetaType::QString)
            continue;
        QString text = shown.toString();
        const QDate date = DateText::IsWholeDateText(text) ? DateText::dateOf(text) : QDate();
        rows.setValue(column, date.isValid() ? QVariant(QDateTime(date, QTime(0, 0))) : QVariant());
    }
}

} // namespace SeCostPoolRules
