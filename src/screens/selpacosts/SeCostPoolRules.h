#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

class Database;
class EntryFormCore;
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

// The refusal of a save of the values the core shows: the row on view, or the pending one.
QString refusalOf(const EntryFormCore& core, Database& db);

// The IDs of the LEA's stored rows but the one stored as exceptId (null: every row).
QStringList otherIds(Database& db, const LeaKey& key, const QVariant& exceptId);

// The LEA's TKM_LEAS row of the year marks it a necessary small SELPA.
bool isNecessarySmallSelpa(Database& db, const LeaKey& key);
// The threshold box stays closed but for a necessary small SELPA.
QStringList closedBoxes(const clsGlobalParam& screen, Database& db);

// The LEA's SELPA county (AU_COUNTY of its TKM_LEAS row of the year); null without one.
QVariant selpaLocation(Database& db, const LeaKey& key);
// The same for the LEA whose keys a new row holds.
QVariant selpaLocationOfRow(Database& db, const Recordset& row);

// The identity columns of a new row with the school (its name to its certification code).
QVariantMap identityValues(const NpsIdentity& school);
// A new row's user-added mark and SELPA location.
void fillNewRow(Recordset& rows, int userAdded, const QVariant& location);
// The same for the school picked in Add New's dialog, by the new row's LEA keys.
void newRow(Recordset& rows, Database& db);

} // namespace SeCostPoolRules
