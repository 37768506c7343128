#pragma once

#include "framework/StatusStore.h"

#include <QString>
#include <QStringList>
#include <QVariant>

class Database;
class Recordset;
class clsGlobalParam;
struct LeaKey;
struct NpsIdentity;

// The rules of the NPS/LCI estimate that its table cannot hold.
namespace SeNpsLciRules {

inline const QString kType = QStringLiteral("NpsNpaTypeID");

// ADA and tuition stay closed on agency rows (type 1).
QStringList closedBoxes(const clsGlobalParam& screen, Database& db);
// A caption of the page as the type names it: "NPS/NPA Name" becomes "NPS Name" or "NPA Name".
QString caption(const QString& described, int type);

// A new row's keys beyond the LEA's (type, name, code, institution and its
// licence) and the identity columns it shows from the start.
QVariantList keysOf(int type, const NpsIdentity& nps, const NpsIdentity& lci);
QVariantMap identityValues(const NpsIdentity& nps, const NpsIdentity& lci);
// The LEA holds an estimate of the type with this identity (without case, as the keys compare).
bool exists(Database& db, const LeaKey& key, int type, const NpsIdentity& nps, const NpsIdentity& lci);
// A new row's user-added marks (the picked ones) and SELPA location, by its LEA keys.
void newRow(Recordset& rows, Database& db);

// What Copy Data came to.
struct CopyResult {
    bool previousRows = false; // the previous period holds rows of the LEA
    int copied = 0;            // rows added to the period in work
    StatusCounts counts;       // the form's status after the copy
};
// Copies the previous period's estimates of the LEA and school, both types,
// whose identity the period in work lacks, each with its keys and
// certification key; then, when a row was added, the certificate number,
// count and modification date into the form's status row as a save writes
// them. One transaction; counts: the form's status before the copy.
CopyResult copyPreviousPeriod(Database& db, const LeaKey& key, const StatusCounts& counts);

} // namespace SeNpsLciRules
