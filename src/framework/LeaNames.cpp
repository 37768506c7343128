/*
 * Looks up one name in TKM_LEAS per call, among open rows of a fiscal year. Both lookups take the
 * row with the lowest rowid when several match, and give an empty string when none does.
 */
#include "framework/LeaNames.h"

#include "data/Database.h"

#include <QStringList>
#include <QVariantList>

QString LeaNames::district(Database& db, int year, const QList<int>& leaTypes, int id, std::optional<int> school)
{
    // With no types the IN list would be empty, so the answer is given without a query.
    if (leaTypes.isEmpty())
        return {};
    QStringList marks;
    QVariantList values{year, id};
    // Three types give "?, ?, ?", with their values following year and id.
    for (int type : leaTypes) {
        marks << QStringLiteral("?");
        values << type;
    }
    QString sql = QStringLiteral("SELECT SCHOOL_DISTRICT_NAME FROM TKM_LEAS WHERE STAT_TYPE = 'OPEN' AND FISCAL_YEAR = ? "
                                 "AND SCHOOL_DISTRICT_ID = ? AND LEA_TYPE IN (%1)")
                      .arg(marks.join(QStringLiteral(", ")));
    if (school) {
        // This mark stands after the IN list, so the school is appended after the types. Without a
        // school, rows of any school can match.
        sql += QStringLiteral(" AND SCHOOL_ID = ?");
        values << *school;
    }
    return db.scalar(sql + QStringLiteral(" ORDER BY rowid LIMIT 1"), values).toString();
}

QString LeaNames::school(Database& db, int year, int id)
{
    return db
        .scalar(QStringLiteral("SELECT SCHOOL_NAME FROM TKM_LEAS WHERE STAT_TYPE = 'OPEN' AND FISCAL_YEAR = ? AND "
                               "SCHOOL_ID = ? AND LEA_TYPE = 4 AND CHARTER_ID = 'N' ORDER BY rowid LIMIT 1"),
                {year, id})
        .toString();
}
