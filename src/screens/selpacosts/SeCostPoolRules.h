#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

class Database;
class Recordset;
class clsGlobalParam;
struct LeaKey;
struct NpsIdentity;

// The rules of the special-education cost pool claim that its table cannot hold.
namespace SeCostPoolRules {

inline const QString kThreshold = QStringLiteral("ThreSmallSELPA");

// Why a save is refused, or empty text: both dates whole and real, an ID
// (trimmed) typed, and no other row of the LEA holding the same ID.
// A date is the masked text on show or the stored date; otherIds: the IDs of
// the LEA's other rows.
QString refusal(const QVariant& birthDate, const QVariant& placementDate, const QString& id,
                const QStringList& otherIds);

// The IDs of the LEA's stored rows but the one stored as exceptId (null: every row).
QStringList otherIds(Database& db, const LeaKey& key, const QVariant& exceptId);

// The LEA's TKM_LEAS row of the year marks it a necessary small SELPA.
bool isNecessarySmallSelpa(Database& db, const LeaKey& key);
// The threshold box stays closed but for a necessary small SELPA.
QStringList closedBoxes(const clsGlobalParam& screen, Database& db);

// The LEA's SELPA county (AU_COUNTY of its TKM_LEAS row of the year); null without one.
QVariant selpaLocation(Database& db, const LeaKey& key);

// A new row's identity columns, user-added mark and SELPA location.
void fillNewRow(Recordset& rows, const NpsIdentity& school, const QVariant& location);

// The masked dates on show become stored dates (a whole date only; anything else null).
void storeDates(Recordset& rows);

} // namespace SeCostPoolRules
