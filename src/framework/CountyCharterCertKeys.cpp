#include "framework/CountyCharterCertKeys.h"

#include "app/clsGlobalParam.h"
#include "data/Database.h"
#include "data/Recordset.h"
#include "data/clsDataAccess.h"
#include "data/clsMyAdoUtils.h"
#include "framework/CertKeys.h"
#include "framework/LeaKey.h"
#include "framework/clsMyCRC32.h"

namespace {

Database& conn()
{
    return clsMyAdoUtils::shared()->Conn();
}

// The form's rows of one table for the LEA, year and period of the object.
Recordset formRows(const clsGlobalParam& param, const QString& table)
{
    return clsDataAccess::read(conn(), "Select * from " + conn().requireTable(table) + " where " + LeaKey::rowClause(),
                               LeaKey::of(param).rowValues());
}

// One table's own number over its rows in its key order; 0 without rows.
qint32 tableNumber(const clsGlobalParam& param, Recordset& rs, const QString& sortName)
{
    if (rs.RecordCount() == 0)
        return 0;
    return CertKeys::GetGroupCertKey(rs, CertKeys::GetSortOrder(param, sortName));
}

qint32 groupNumber(qint32 main, qint32 child)
{
    QString text;
    if (main != 0)
        text += QString::number(main);
    if (child != 0)
        text += QString::number(child);
    return clsMyCRC32().GetCRC32(text);
}

} // namespace

qint32 CountyCharterCertKeys::getAttCsBgCoeGroupCertKey(clsGlobalParam& param, Recordset& rs, bool mainRowsPassed)
{
    Recordset other = formRows(param, mainRowsPassed ? QStringLiteral("AttCsBgCoeAda") : QStringLiteral("AttCsBgCoe"));
    Recordset& mainRows = mainRowsPassed ? rs : other;
    Recordset& childRows = mainRowsPassed ? other : rs;
    const int count = mainRows.RecordCount() + childRows.RecordCount();
    const qint32 main = tableNumber(param, mainRows, QStringLiteral("ATTCSBGCOE"));
    const qint32 child = tableNumber(param, childRows, QStringLiteral("ATTCSBGCOEADA"));
    param.NumRecord = count;
    return groupNumber(main, child);
}

qint32 CountyCharterCertKeys::getSciCsGroupCertKey(clsGlobalParam& param, Recordset& rs)
{
    Recordset tracks = formRows(param, QStringLiteral("ScicsTrack"));
    const int count = rs.RecordCount();
    const qint32 main = tableNumber(param, rs, QStringLiteral("SCICS"));
    const qint32 track = tableNumber(param, tracks, QStringLiteral("SCICSTRACK"));
    param.NumRecord = count;
    return groupNumber(main, track);
}
