/*
 * Holds the infant funding form's checks and its work across tables: certificate and record count,
 * voiding of later periods, prefill, reminder and deletion of child rows. The functions keep no
 * state; they work on the database, key or values handed in, except reminder, which takes the
 * shared connection. The table list and the two column lists are read by position, so their order
 * matters throughout.
 */
#include "screens/infant_funding/InfantFundingRules.h"

#include "app/clsGlobalParam.h"
#include "data/Database.h"
#include "data/clsDataAccess.h"
#include "data/clsMyAdoUtils.h"
#include "framework/CertKeys.h"
#include "framework/LeaKey.h"
#include "framework/LeaNames.h"
#include "framework/StatusStore.h"

namespace {

// The form's own table must stay first: certificate leaves it out of the count, reminder looks for
// its row, and deleteChildren skips it.
const QStringList kTables{QStringLiteral("InfantFunding"), QStringLiteral("InfantFundingAllocation"),
                          QStringLiteral("InfantFundingTransfer")};

Recordset rowsOf(Database& db, const QString& table, const LeaKey& key)
{
    return clsDataAccess::read(db, "SELECT * FROM " + db.requireTable(table) + " WHERE " + LeaKey::rowClause(),
                               key.rowValues());
}

} // namespace

QStringList InfantFundingRules::allocatedColumns()
{
    // Each unit stands at the same index as its counterpart in operatedColumns, and the total is
    // at index 4.
    return {"InAllocSDC1", "InAllocSDC2", "InAllocRs", "InAllocDIS", "InAllocTotal"};
}

QStringList InfantFundingRules::operatedColumns()
{
    return {"InOpSDC1", "InOpSDC2", "InOpRs", "InOpDIS", "InOpTotal"};
}

FormCertificate InfantFundingRules::certificate(Database& db, const LeaKey& key)
{
    const clsGlobalParam sortOnly;
    std::vector<qint32> parts;
    int children = 0;
    for (const QString& table : kTables) {
        Recordset rows = rowsOf(db, table, key);
        // Three allocation rows and two transfer rows give 5 + 1 = 6; with no rows at all the
        // count is still 1.
        if (table != kTables.front())
            children += rows.RecordCount();
        parts.push_back(CertKeys::GetTableCertKey(sortOnly, rows, table.toUpper()));
    }
    return {.number = CertKeys::GetTablesCertKey(parts), .count = children + 1};
}

void InfantFundingRules::voidLaterPeriods(Database& db, const LeaKey& key)
{
    StatusStore store(db);
    // A save in period 1 voids 2 and 3, one in period 2 voids 3, and one in period 3 voids
    // nothing.
    for (int period = key.period + 1; period <= 3; ++period) {
        LeaKey later = key.forForm(102);
        later.period = period;
        store.voidSavedEditCheck(later, false, true);
    }
}

bool InfantFundingRules::justificationRequired(const std::function<QVariant(const QString& column)>& valueOf)
{
    const QStringList allocated = allocatedColumns();
    const QStringList operated = operatedColumns();
    // Units are kept to the cent: the regional sums of the prefill carry binary noise beyond it.
    auto cents = [&](const QString& column) { return qRound64(valueOf(column).toDouble() * 100); };
    // Stops before index 4, so the totals are not compared.
    for (qsizetype i = 0; i < 4; ++i)
        if (cents(allocated[i]) != cents(operated[i]))
            return true;
    return false;
}

QString InfantFundingRules::refusal(const QVariant& paymentRecipient)
{
    // Null, empty and all-space values are refused alike; an empty result lets the save go on.
    return paymentRecipient.toString().trimmed().isEmpty() ? QStringLiteral("Please select the payment recipient")
                                                           : QString();
}

QVariantMap InfantFundingRules::prefill(Database& db, const LeaKey& key, const QString& selpaRegion)
{
    const QVariant own = db.scalar(QStringLiteral("SELECT COUNT(*) FROM LeaSelpaParams WHERE county_id = ? AND "
                                                  "school_district_id = ? AND fiscal_year = ? AND school_id = ?"),
                                   {key.county, key.district, key.year, key.school});
    // An empty map tells the caller there is nothing to prefill, unlike a map of zeros.
    if (own.toInt() == 0)
        return {};
    // Only the first two characters count on both sides: "0712" as the given region takes in every
    // row whose region starts with "07".
    Recordset sums = clsDataAccess::read(
        db,
        QStringLiteral("SELECT sum(InAllocSDC1) AS A, sum(InAllocSDC2) AS B, sum(InAllocRs) AS C, sum(InAllocDIS) AS D "
                       "FROM LeaSelpaParams WHERE fiscal_year = ? AND substr(SELPA_AURegion, 1, 2) = ?"),
        {key.year, selpaRegion.left(2)});
    const QStringList columns = allocatedColumns();
    QVariantMap values;
    double total = 0;
    const char* sumNames[] = {"A", "B", "C", "D"};
    for (int i = 0; i < 4; ++i) {
        // A sum over no rows, or over nulls only, is null and becomes 0 here.
        const double v = sums.RecordCount() > 0 ? sums.value(QLatin1String(sumNames[i])).toDouble() : 0.0;
        values.insert(columns[i], v);
        total += v;
    }
    // Added up from the four sums, so the total agrees with the units shown beside it.
    values.insert(columns[4], total);
    return values;
}

QString InfantFundingRules::reminder(const clsGlobalParam& global)
{
    Database& db = clsMyAdoUtils::shared()->Conn();
    const LeaKey key = LeaKey::of(global);
    if (rowsOf(db, kTables.front(), key).RecordCount() > 0)
        return {};
    return QStringLiteral("Infant Funding data must be saved before data entry into other tabs are allowed");
}

void InfantFundingRules::deleteChildren(Database& db, const LeaKey& key)
{
    // Runs one statement per table and opens no transaction itself, so the caller's must already
    // be open for the whole delete to succeed or fail as one.
    for (const QString& table : kTables.mid(1))
        db.execute("DELETE FROM " + db.requireTable(table) + " WHERE " + LeaKey::rowClause(), key.rowValues());
}

void InfantFundingRules::transferNames(Database& db, int year, Recordset& row)
{
    // The AU and the district are looked up with different code lists, so the two calls are not
    // interchangeable. A null id is passed on as 0.
    row.setValue(QStringLiteral("SelpaAuName"),
                 LeaNames::district(db, year, {5}, row.value(QStringLiteral("SelpaAU")).toInt(),
                                    row.value(QStringLiteral("SelpaAuSchoolId")).toInt()));
    row.setValue(QStringLiteral("SelpaDistrictName"),
                 LeaNames::district(db, year, {2, 3, 5}, row.value(QStringLiteral("SelpaDist")).toInt(),
                                    row.value(QStringLiteral("SelpaDistSchoolId")).toInt()));
}
