/*
 * Computes certificate numbers for two forms that each keep their rows in a main and a child
 * table. The caller passes the rows of one table; formRows reads the other from the database by
 * the key held in the parameter object, so that key must be filled in first, for instance by
 * paramOf. Each table gets its own number, and CertKeys joins the two.
 */
#include "framework/CountyCharterCertKeys.h"

#include "app/clsGlobalParam.h"
#include "data/Database.h"
#include "data/Recordset.h"
#include "data/clsDataAccess.h"
#include "data/clsMyAdoUtils.h"
#include "framework/CertKeys.h"
#include "framework/LeaKey.h"

namespace {

Database& conn()
{
    return clsMyAdoUtils::shared()->Conn();
}

// The form's rows of one table for the LEA, year and period of the object.
Recordset formRows(const clsGlobalParam& param, const QString& table)
{
    // requireTable supplies the table name for the statement, while the key values are bound as
    // parameters.
    return clsDataAccess::read(conn(), "Select * from " + conn().requireTable(table) + " where " + LeaKey::rowClause(),
                               LeaKey::of(param).rowValues());
}

} // namespace

clsGlobalParam CountyCharterCertKeys::paramOf(const LeaKey& key, int formNo)
{
    clsGlobalParam param;
    param.CountyID = key.county;
    param.DistrictID = key.district;
    param.SchoolId = key.school;
    param.ReportYear = key.year;
    param.ReportPeriod = key.period;
    param.FormNo = formNo;
    return param;
}

qint32 CountyCharterCertKeys::getAttCsBgCoeGroupCertKey(clsGlobalParam& param, Recordset& rs, bool mainRowsPassed)
{
    Recordset other = formRows(param, mainRowsPassed ? QStringLiteral("AttCsBgCoeAda") : QStringLiteral("AttCsBgCoe"));
    // References give the two recordsets their roles without copying, so the caller's rs is itself
    // sorted and walked, and if it has rows it ends past the last one.
    Recordset& mainRows = mainRowsPassed ? rs : other;
    Recordset& childRows = mainRowsPassed ? other : rs;
    const int count = mainRows.RecordCount() + childRows.RecordCount();
    const qint32 main = CertKeys::GetTableCertKey(param, mainRows, QStringLiteral("ATTCSBGCOE"));
    const qint32 child = CertKeys::GetTableCertKey(param, childRows, QStringLiteral("ATTCSBGCOEADA"));
    // Here the count covers main and child rows together.
    param.NumRecord = count;
    return CertKeys::GetTablesCertKey({main, child});
}

qint32 CountyCharterCertKeys::getSciCsGroupCertKey(clsGlobalParam& param, Recordset& rs)
{
    Recordset tracks = formRows(param, QStringLiteral("ScicsTrack"));
    const int count = rs.RecordCount();
    const qint32 main = CertKeys::GetTableCertKey(param, rs, QStringLiteral("SCICS"));
    const qint32 track = CertKeys::GetTableCertKey(param, tracks, QStringLiteral("SCICSTRACK"));
    // Only the main rows are counted here; the track rows affect the certificate number but not
    // NumRecord.
    param.NumRecord = count;
    // The main number must come first, since the joined text depends on the order.
    return CertKeys::GetTablesCertKey({main, track});
}
