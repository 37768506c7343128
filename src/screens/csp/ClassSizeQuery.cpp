/*
 * Runs the report's SELECT statements for one LEA. The constructor looks up the table name once,
 * and the general query joins the caller's columns, the LEA conditions and a tail into one
 * statement. The sums query builds on it and leaves the cursor on the result row. The
 * small-schools query has its own join and binds its values itself.
 */
#include "screens/csp/ClassSizeQuery.h"

#include "app/clsGlobalParam.h"
#include "data/Database.h"
#include "data/clsDataAccess.h"
#include "framework/LeaKey.h"
#include "printing/ReportFactory.h"

namespace {
const QString kCode = QStringLiteral("BRL_SD_CSP_NEW");
}

// The database and the caller are kept by reference, so both must outlive this object.
ClassSizeQuery::ClassSizeQuery(Database& db, const clsGlobalParam& caller)
    : db_(db), caller_(caller), table_(db.requireTable(ReportFactory::entry(kCode)->table))
{
}

Recordset ClassSizeQuery::rows(const QString& columns, const QString& tail) const
{
    // The tail is joined straight onto the condition, so it must begin with a space. It can hold
    // no placeholders, as only the LEA values are bound.
    return clsDataAccess::read(db_,
                               QStringLiteral("SELECT %1 FROM \"%2\" WHERE ").arg(columns, table_) + LeaKey::rowClause() + tail,
                               LeaKey::of(caller_).rowValues());
}

Recordset ClassSizeQuery::sums(const QString& columns, const QString& tail) const
{
    Recordset r = rows(columns, tail);
    // SQL sums without GROUP BY give one row even when nothing matches, with null sums, so there
    // is a row to stand on.
    r.MoveFirst();
    return r;
}

Recordset ClassSizeQuery::smallSchools() const
{
    // The values are bound by position, so county and district are listed twice, in the order of
    // the question marks. The inner join drops a school that has no LEA row for the same year.
    return clsDataAccess::read(db_,
                               QStringLiteral("SELECT L.SCHOOL_ID AS \"tkm_leas.SCHOOL_id\", L.SCHOOL_NAME AS SCHOOL_NAME"
                                              " FROM \"%1\" AS T JOIN TKM_LEAS AS L ON T.SCHOOL_ID = L.SCHOOL_ID"
                                              " AND L.FISCAL_YEAR = T.FISCAL_YEAR"
                                              " WHERE L.SCHOOL_DISTRICT_ID = ? AND L.COUNTY_ID = ? AND T.FISCAL_YEAR = ?"
                                              " AND T.COUNTY_ID = ? AND T.SCHOOL_ID <> 0 AND T.PERIOD_ID = ?"
                                              " AND T.SCHOOL_DISTRICT_ID = ?")
                                   .arg(table_),
                               {caller_.DistrictID, caller_.CountyID, caller_.ReportYear, caller_.CountyID, caller_.ReportPeriod,
                                caller_.DistrictID});
}
