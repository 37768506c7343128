/*
 * Settles which table a form code reports from and builds the SELECT that fetches the rows to
 * print. BuildReportSQL first fixes the code and the table, writing both back through its
 * reference arguments, then picks a case by code. Except for one code with a query of its own, the
 * cases go through general, which joins the form's table with TKM_LEAS and takes the case's
 * computed columns, extra condition or sort order as text. Key values are bound by position, so
 * the ? marks and the params list must stay in the same order.
 */
#include "printing/ReportQuery.h"

#include "data/Database.h"
#include "data/DbError.h"
#include "data/clsTableCols.h"
#include "printing/ReportFactory.h"

#include <QStringList>

namespace {

QString quoted(const QString& name)
{
    return QLatin1Char('"') + name + QLatin1Char('"');
}

// The LEA table's columns; those the form's table also has get the qualified name.
QString leaColumns(Database& db, const QString& table)
{
    const QStringList formColumns = clsTableCols::columnsOf(db, table).toStringList();
    QStringList out;
    for (const QString& c : clsTableCols::columnsOf(db, QStringLiteral("TKM_LEAS")).toStringList()) {
        const bool shared = formColumns.contains(c, Qt::CaseInsensitive);
        // A FISCAL_YEAR column in both tables becomes L."FISCAL_YEAR" AS "tkm_leas.fiscal_year",
        // so it does not clash with the one from T.*; a column that only TKM_LEAS has keeps its
        // plain name.
        out << (shared ? QStringLiteral("L.%1 AS \"tkm_leas.%2\"").arg(quoted(c), c.toLower()) : QStringLiteral("L.") + quoted(c));
    }
    return out.join(QStringLiteral(", "));
}

// Form's table T joined with the LEA's TKM_LEAS row of the same fiscal year.
ReportQuery general(Database& db, const QString& computed, const QString& table, const ReportQuery::Keys& k,
                    bool schoolCondition, const QString& extra)
{
    const QString t = quoted(table);
    ReportQuery q;
    // Computed columns stand in front of T.*, so for GATE the result holds GateParticipation
    // twice: first the text, later the stored value.
    q.sql = QStringLiteral("SELECT %1T.*, %2 FROM %3 AS T JOIN TKM_LEAS AS L"
                           " ON L.SCHOOL_DISTRICT_ID = ? AND L.COUNTY_ID = ? AND L.SCHOOL_ID = ?"
                           " AND L.FISCAL_YEAR = T.FISCAL_YEAR"
                           " WHERE T.FISCAL_YEAR = ? AND T.COUNTY_ID = ? AND T.PERIOD_ID = ? AND T.SCHOOL_DISTRICT_ID = ?")
                .arg(computed.isEmpty() ? QString() : computed + QStringLiteral(", "), leaColumns(db, table), t);
    // The first three values fill the join's ? marks, the last four those of the WHERE clause;
    // county and district are therefore bound twice.
    q.params = {k.district, k.county, k.school, k.year, k.county, k.period, k.district};
    if (schoolCondition) {
        // This ? is the last one in the text, so its value goes at the end of params. The extra
        // text follows without parameters, since an ORDER BY in it has to close the statement.
        q.sql += QStringLiteral(" AND T.SCHOOL_ID = ?");
        q.params << k.school;
    }
    q.sql += extra;
    return q;
}

} // namespace

ReportQuery ReportQuery::BuildReportSQL(Database& db, QString& formCode, QString& table, const Keys& keys,
                                        bool summary, int printChoice)
{
    QString code = formCode.toUpper();
    // The caller's formCode changes as well, and code must follow it so that the table lookup
    // below uses the new code.
    if (code == QLatin1String("ATTCSBGCOE") && printChoice == 2) {
        formCode = QStringLiteral("ATTCSBGCOEADA");
        code = formCode;
    }
    const bool npsSummary = code == QLatin1String("SENPSLCI") && summary;
    QString entryTable;
    if (npsSummary)
        entryTable = QStringLiteral("SeNpsLci");
    else if (const ReportFactory::Entry* e = ReportFactory::entry(code))
        entryTable = e->table;
    // Catches both a code the factory does not know and an entry that names no table.
    if (entryTable.isEmpty())
        throw DbError(QStringLiteral("The form %1 has no report table.").arg(formCode));
    table = db.requireTable(entryTable);

    // Reads the form's table alone. All five selected columns are pinned by the WHERE clause, so
    // DISTINCT folds any number of matching rows into one.
    if (code == QLatin1String("BRL_SD_CSP_NEW")) {
        ReportQuery q;
        q.sql = QStringLiteral("SELECT DISTINCT SCHOOL_DISTRICT_ID, PERIOD_ID, FISCAL_YEAR, COUNTY_ID, SCHOOL_ID FROM %1"
                               " WHERE FISCAL_YEAR = ? AND COUNTY_ID = ? AND PERIOD_ID = ? AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = ?")
                    .arg(quoted(table));
        q.params = {keys.year, keys.county, keys.period, keys.district, keys.school};
        return q;
    }
    // Without the school condition the form's rows of all the district's schools are returned;
    // keys.school still picks the TKM_LEAS row.
    if (code == QLatin1String("ROCPSCHOOL"))
        return general(db, {}, table, keys, false, {});
    // ifnull keeps one missing part from turning the whole joined text null. Code 12, name Oak and
    // UserAddedNpsNpa -1 give "12", a line break and "Oak (User Added)". The sort uses the stored
    // T columns, not these texts.
    if (npsSummary)
        return general(db,
                       QStringLiteral("CASE WHEN T.NpsNpaTypeID = 0 THEN 'NPS' ELSE 'NPA' END AS NpsNpaTypeID, "
                                      "ifnull(T.code, '') || char(13) || ifnull(T.Name, '')"
                                      " || CASE WHEN T.UserAddedNpsNpa = -1 THEN ' (User Added)' ELSE '' END AS Name, "
                                      "ifnull(T.LCIName, '') || CASE WHEN T.UserAddedLCI = -1 THEN ' (User Added)' ELSE '' END"
                                      " || char(13) || ifnull(T.LCIAddress, '') || char(13) || ifnull(T.LCICity, '')"
                                      " || char(13) || ifnull(T.LCIState, '') || '  ' || ifnull(T.LCIZip, '') AS LCIName"),
                       table, keys, true, QStringLiteral(" ORDER BY T.NpsNpaTypeID, T.Name, T.code, T.LCIName"));
    if (code == QLatin1String("ATT_CS_BG_U"))
        return general(db, {}, table, keys, true, QStringLiteral(" AND T.TYPE = 1"));
    if (code == QLatin1String("GATE"))
        return general(db, QStringLiteral("CASE WHEN T.GateParticipation = 1 THEN 'YES' ELSE 'No' END AS GateParticipation"),
                       table, keys, true, {});
    if ((code == QLatin1String("ATTCSBGCOE") && printChoice == 1) || code == QLatin1String("ATT_CS_RL"))
        return general(db, QStringLiteral("CASE WHEN T.OptionDay = 1 THEN 'Yes' ELSE 'No' END AS CEASE"), table, keys, true, {});
    return general(db, {}, table, keys, true, {});
}
