/*
 * Keeps the rules for NPS/LCI estimate rows: which boxes are closed, how captions read, what a new
 * row starts with, whether an identity exists, and how a previous period is copied. The type on
 * show and the picked identities come from the shared SelpaCostsState, while stored rows are read
 * by LEA key. A row's identity is its type, name, code, institution and institution licence, both
 * in the database test and in the copy.
 */
#include "screens/selpacosts/SeNpsLciRules.h"

#include "app/clsGlobalParam.h"
#include "data/Database.h"
#include "data/Recordset.h"
#include "data/clsDataAccess.h"
#include "framework/CertKeys.h"
#include "framework/LeaKey.h"
#include "screens/selpacosts/NpsIdentity.h"
#include "screens/selpacosts/SeCostPoolRules.h"
#include "screens/selpacosts/SelpaCostsState.h"

#include <QSet>

namespace SeNpsLciRules {

namespace {

const QStringList kIdentity{QStringLiteral("Name"), QStringLiteral("code"), QStringLiteral("LCIName"),
                            QStringLiteral("LCILicenseNumber")};

// The row's type and identity keys, as the key columns compare (without case).
QString identityOf(const Recordset& row)
{
    QStringList parts{row.value(kType).toString()};
    for (const QString& column : kIdentity)
        parts << row.value(column).toString().toUpper();
    // The separator keeps neighbouring parts apart: without it, name "AB" with code "C" and name
    // "A" with code "BC" would both give "ABC".
    return parts.join(QChar(0x1f));
}

Recordset rowsOf(Database& db, const LeaKey& key)
{
    return clsDataAccess::read(db, "SELECT * FROM SeNpsLci WHERE " + LeaKey::rowClause() +
                                       CertKeys::GetSortOrder({}, QStringLiteral("SeNpsLci")),
                               key.rowValues());
}

} // namespace

QStringList closedBoxes(const clsGlobalParam&, Database&)
{
    // The type comes from the shared state, so neither parameter is used.
    if (selpaCostsState().selectedNpsNpaType == 1)
        return {QStringLiteral("ADA"), QStringLiteral("TuitionCosts")};
    return {};
}

QString caption(const QString& described, int type)
{
    // replace changes the text in place, hence the copy; a caption without "NPS/NPA", such as "LCI
    // Name", comes back as it was.
    QString text = described;
    return text.replace(QStringLiteral("NPS/NPA"), type == 1 ? QStringLiteral("NPA") : QStringLiteral("NPS"));
}

QVariantList keysOf(int type, const NpsIdentity& nps, const NpsIdentity& lci)
{
    // The order must match rowKeys in SeNpsLciScreen.
    return {type, nps.name, nps.code, lci.name, lci.code};
}

QVariantMap identityValues(const NpsIdentity& nps, const NpsIdentity& lci)
{
    return {{QStringLiteral("Name"), nps.name},         {QStringLiteral("code"), nps.code},
            {QStringLiteral("LCIName"), lci.name},      {QStringLiteral("LCIAddress"), lci.address},
            {QStringLiteral("LCICity"), lci.city},      {QStringLiteral("LCIState"), lci.state},
            {QStringLiteral("LCIZip"), lci.zip},        {QStringLiteral("LCILicenseNumber"), lci.code}};
}

bool exists(Database& db, const LeaKey& key, int type, const NpsIdentity& nps, const NpsIdentity& lci)
{
    QVariantList values = key.rowValues();
    // The five values follow the LEA's in the order of the question marks below.
    values << type << nps.name << nps.code << lci.name << lci.code;
    return db.scalar("SELECT 1 FROM SeNpsLci WHERE " + LeaKey::rowClause() +
                         " AND NpsNpaTypeID = ? AND Name = ? AND code = ? AND LCIName = ? AND LCILicenseNumber = ?",
                     values)
        .isValid();
}

void newRow(Recordset& rows, Database& db)
{
    const SelpaCostsState& state = selpaCostsState();
    rows.setValue(QStringLiteral("UserAddedNpsNpa"), state.pickedNps.userAdded);
    rows.setValue(QStringLiteral("UserAddedLci"), state.pickedLci.userAdded);
    // Looked up by the LEA keys in the row, so these must be set before this runs.
    rows.setValue(QStringLiteral("SelpaLocation"), SeCostPoolRules::selpaLocationOfRow(db, rows));
}

CopyResult copyPreviousPeriod(Database& db, const LeaKey& key, const StatusCounts& counts)
{
    CopyResult result;
    result.counts = counts;
    LeaKey previous = key;
    // Only the period differs: with period 5 in work, the rows of period 4 are read.
    previous.period = key.period - 1;
    Recordset from = rowsOf(db, previous);
    result.previousRows = from.RecordCount() > 0;
    if (!result.previousRows)
        return result;

    Transaction tx(db);
    Recordset rows = rowsOf(db, key);
    QSet<QString> present;
    rows.forEachRow([&](Recordset& r) { present.insert(identityOf(r)); });
    from.forEachRow([&](Recordset& r) {
        // Rows already in the period in work win and are left as they are.
        if (present.contains(identityOf(r)))
            return;
        // Also remembers the copied identity, so that a second previous row differing only in case
        // is skipped.
        present.insert(identityOf(r));
        rows.AddNew();
        // Copying by position works because both recordsets come from the same SELECT and so have
        // the same column order.
        for (int i = 0; i < r.fieldCount(); ++i)
            rows.setValue(i, r.value(i));
        // Must follow the loop, which has just carried the previous period into this column.
        rows.setValue(QStringLiteral("PERIOD_ID"), key.period);
        CertKeys::SetCertKeysInRs(QStringLiteral("SeNpsLci"), rows, true);
        ++result.copied;
    });
    if (result.copied > 0) {
        clsDataAccess::writeBack(db, rows);
        // Read again after the write, so that key and count cover old and copied rows together: 3
        // present and 2 copied give 5.
        Recordset all = rowsOf(db, key);
        result.counts.certKey = CertKeys::GetGroupCertKey(all, CertKeys::GetSortOrder({}, QStringLiteral("SeNpsLci")));
        result.counts.numRecord = all.RecordCount();
        result.counts.lastModified = QDateTime::currentDateTime();
        StatusStore(db).saved(key, result.counts, false);
    }
    tx.commit();
    return result;
}

} // namespace SeNpsLciRules
