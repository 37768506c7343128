/*
 * Reads a district's schools from TKM_LEAS and records the excluded ones as rows of
 * BRL_SD_CSP_NEW. available() and excluded() share the query in schools(), which differs only in
 * its membership test. itemText() turns each row into a list item and schoolOf() reads the
 * identifier back out of one, so the two must agree on the layout. store() replaces the whole set
 * at once.
 */
#include "screens/csp/ExcludedSchools.h"

#include "app/clsGlobalParam.h"
#include "data/Database.h"
#include "data/Recordset.h"
#include "data/clsDataAccess.h"
#include "framework/LeaKey.h"
#include "screens/csp/ClassSizeChange.h"

QString ExcludedSchools::itemText(int schoolId, const QString& name)
{
    return QStringLiteral("%1     %2").arg(schoolId, 7, 10, QLatin1Char('0')).arg(name);
}

int ExcludedSchools::schoolOf(const QString& item)
{
    // Ten characters take in the seven digits and three of the five blanks: "0000123     Name"
    // gives 123. Text that is no number gives 0.
    return item.left(10).trimmed().toInt();
}

QStringList ExcludedSchools::available()
{
    return schools(false);
}

QStringList ExcludedSchools::excluded()
{
    return schools(true);
}

QStringList ExcludedSchools::schools(bool excludedOnes)
{
    const LeaKey key = LeaKey::of(param_);
    const QString sql =
        QStringLiteral("SELECT SCHOOL_ID, SCHOOL_NAME FROM TKM_LEAS WHERE SCHOOL_DISTRICT_ID = ? AND FISCAL_YEAR = ?"
                       " AND COUNTY_ID = ? AND DISTRICT_TYPE IN ('ELEMENTARY', 'UNIFIED') AND CHARTER_ID = 'N'"
                       " AND STAT_TYPE = 'OPEN' AND SCHL_TYPE IN ('ELEMENTARY', 'MIDDLE') AND %1"
                       " (SELECT SCHOOL_ID FROM BRL_SD_CSP_NEW WHERE %2) ORDER BY SCHOOL_NAME")
            .arg(excludedOnes ? QStringLiteral("SCHOOL_ID IN") : QStringLiteral("SCHOOL_ID > 0 AND SCHOOL_ID NOT IN"),
                 LeaKey::districtClause());
    // The values follow the order of the question marks: three for the outer query, then those of
    // the subquery's district clause.
    Recordset rs = clsDataAccess::read(db_, sql, QVariantList{key.district, key.year, key.county} + key.districtValues());
    QStringList items;
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
        items << itemText(rs.value("SCHOOL_ID").toInt(), rs.value("SCHOOL_NAME").toString());
    return items;
}

bool ExcludedSchools::store(const std::vector<int>& schools)
{
    const LeaKey key = LeaKey::of(param_);
    const bool anyRow =
        db_.scalar("SELECT 1 FROM BRL_SD_CSP_NEW WHERE " + LeaKey::districtClause() + " LIMIT 1", key.districtValues())
            .isValid();
    if (!anyRow && !param_.SmallDistrict)
        return false;
    ClassSizeChange::run(db_, param_, ClassSizeChange::Kind::Save, [&] {
        db_.execute("DELETE FROM BRL_SD_CSP_NEW WHERE " + LeaKey::districtClause() + " AND GRADE = 'S'",
                    key.districtValues());
        // An empty list leaves only the delete, so no school stays excluded. The five marks take
        // the four district values, then the school.
        for (const int school : schools)
            db_.execute("INSERT INTO BRL_SD_CSP_NEW (COUNTY_ID, SCHOOL_DISTRICT_ID, FISCAL_YEAR, PERIOD_ID, SCHOOL_ID,"
                        " GRADE, FULL_PERIOD, AVG_CLASS_ENROLL_SIZE, NO_CLASSES_SIZE, FRACTION_IN_SESSION)"
                        " VALUES (?, ?, ?, ?, ?, 'S', 0, 0, 0, 0)",
                        key.districtValues() << school);
    });
    return true;
}
