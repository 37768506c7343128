/*
 * Reads the two school lists of the charter dialog and stores the chosen one. Both lists come from
 * the same query, split by whether a school already has a charter row in Gate, so a school with a
 * row is not offered as eligible. Storing replaces the rows, then computes the certificate and
 * writes the status in the same transaction, so rows and status change together.
 */
#include "screens/gate/GateCharterStore.h"

#include "data/Database.h"
#include "data/clsDataAccess.h"
#include "framework/CertKeys.h"
#include "framework/GateCertKeys.h"
#include "framework/LeaKey.h"
#include "screens/gate/GateScreen.h"

#include <QDateTime>

namespace GateCharterStore {

std::vector<School> schools(Database& db, const LeaKey& key, bool participating)
{
    // Both variants keep the question marks in the same order, so one value list serves them. The
    // funding type is tested for eligible schools only; a school with a row stays listed as
    // participating whatever its type. SCHOOL_ID <> 0 also drops nulls, one of which would make
    // NOT IN match nothing.
    const QString sql =
        QStringLiteral("SELECT SCHOOL_DISTRICT_ID AS DISTRICT_ID, SCHOOL_ID, SCHOOL_NAME FROM TKM_LEAS "
                       "WHERE STAT_TYPE = 'OPEN' AND FISCAL_YEAR = ? AND COUNTY_ID = ? AND LEA_TYPE = 4 "
                       "AND CHARTER_ID = 'Y' %1 AND SCHOOL_ID %2 (SELECT SCHOOL_ID FROM Gate WHERE COUNTY_ID = ? "
                       "AND SCHOOL_ID <> 0 AND FISCAL_YEAR = ? AND PERIOD_ID = ?) ORDER BY SCHOOL_NAME")
            .arg(participating ? QString() : QStringLiteral("AND CharterFundingType = 'N'"),
                 participating ? QStringLiteral("IN") : QStringLiteral("NOT IN"));
    Recordset rows = clsDataAccess::read(db, sql, {key.year, key.county, key.county, key.year, key.period});
    std::vector<School> out;
    rows.forEachRow([&](Recordset& r) {
        const int district = r.value(QStringLiteral("DISTRICT_ID")).toInt();
        const int school = r.value(QStringLiteral("SCHOOL_ID")).toInt();
        // The name is put in last, so that a percent sign and digit in it cannot be taken for a
        // placeholder.
        out.push_back({district, school,
                       QStringLiteral("%1    %2    %3")
                           .arg(district)
                           .arg(school, 7, 10, QLatin1Char('0'))
                           .arg(r.value(QStringLiteral("SCHOOL_NAME")).toString())});
    });
    return out;
}

std::optional<StatusCounts> save(Database& db, const LeaKey& key, const std::vector<School>& chosen)
{
    Transaction tx(db);
    const QVariantList county{key.year, key.county, key.period};
    if (db.scalar(QStringLiteral("SELECT COUNT(*) FROM Gate WHERE FISCAL_YEAR = ? AND COUNTY_ID = ? AND PERIOD_ID = ?"),
                  county)
            .toInt() == 0)
        return std::nullopt;
    // The county's own row, school 0, is kept. An empty choice is valid: the charter rows go and
    // the status is still written.
    db.execute(QStringLiteral("DELETE FROM Gate WHERE FISCAL_YEAR = ? AND COUNTY_ID = ? AND PERIOD_ID = ? "
                              "AND SCHOOL_ID > 0"),
               county);
    // The condition matches no row; the read supplies an empty record set with the table's
    // columns.
    Recordset rows = clsDataAccess::read(db, QStringLiteral("SELECT * FROM Gate WHERE 0 = 1"));
    for (const School& s : chosen) {
        rows.AddNew();
        LeaKey{key.county, s.district, s.school, key.year, key.period, 0}.setRowKeys(rows);
        rows.setValue(QStringLiteral("GateParticipation"), 0);
        CertKeys::SetCertKeysInRs(QStringLiteral("Gate"), rows, true);
    }
    clsDataAccess::writeBack(db, rows);

    // This must follow the write-back, because the certificate covers the rows just stored.
    const FormCertificate certificate = GateCertKeys::certificate(db, key, true);
    StatusCounts counts;
    counts.certKey = certificate.number;
    counts.numRecord = certificate.count;
    counts.lastModified = QDateTime::currentDateTime();
    counts.editCheckDate = counts.lastModified;
    StatusStore(db).saved(key.forForm(GateScreen::description().formNo), counts, true);
    tx.commit();
    return counts;
}

} // namespace GateCharterStore
