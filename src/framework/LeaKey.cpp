/*
 * Builds the WHERE clauses, column lists and value lists that select an LEA's rows, all from one
 * key. Each clause is positional, so columns and values must keep the same order: the four
 * district keys, then the school, then the form. Longer lists are made by appending to shorter
 * ones, which keeps the two sides in step.
 */
#include "framework/LeaKey.h"

#include "app/clsGlobalParam.h"
#include "data/Recordset.h"

#include <QStringList>

LeaKey LeaKey::of(const clsGlobalParam& param)
{
    return {param.CountyID, param.DistrictID, param.SchoolId, param.ReportYear, param.ReportPeriod, param.FormNo};
}

namespace {
QString clauseWith(const QString& prefix, bool withSchool)
{
    QStringList terms;
    // Each column becomes one term with one mark; the prefix "s." gives "s.COUNTY_ID = ?".
    for (const QString& column : LeaKey::columns(withSchool))
        terms << prefix + column + QStringLiteral(" = ?");
    return terms.join(QStringLiteral(" AND "));
}
} // namespace

QStringList LeaKey::columns(bool bySchool)
{
    // A new key column added here needs its value at the same place in districtValues or
    // rowValues, and its line in setRowKeys.
    static const QStringList district{"COUNTY_ID", "SCHOOL_DISTRICT_ID", "FISCAL_YEAR", "PERIOD_ID"};
    static const QStringList row = district + QStringList{"SCHOOL_ID"};
    return bySchool ? row : district;
}

QStringList LeaKey::statusColumns()
{
    // The list is returned by value, so appending FORM_NO does not touch the static list.
    return columns(true) << QStringLiteral("FORM_NO");
}

QString LeaKey::rowClause(const QString& alias)
{
    // Only the clause without an alias is kept between calls; one with an alias is built each
    // time.
    static const QString plain = clauseWith({}, true);
    return alias.isEmpty() ? plain : clauseWith(alias + QLatin1Char('.'), true);
}

QVariantList LeaKey::rowValues() const
{
    return districtValues() << school;
}

QString LeaKey::districtClause()
{
    static const QString plain = clauseWith({}, false);
    return plain;
}

QVariantList LeaKey::districtValues() const
{
    // The order must match the district list in columns(), since the values are bound by position.
    return {county, district, year, period};
}

QString LeaKey::statusClause()
{
    return rowClause() + QStringLiteral(" AND FORM_NO = ?");
}

QVariantList LeaKey::statusValues() const
{
    return rowValues() << form;
}

LeaKey LeaKey::forForm(int formNo) const
{
    LeaKey k = *this;
    k.form = formNo;
    return k;
}

LeaKey LeaKey::atDistrict() const
{
    LeaKey k = *this;
    k.school = 0;
    return k;
}

void LeaKey::setRowKeys(Recordset& row) const
{
    // The form number is not written here, so a status row needs its FORM_NO set separately.
    row.setValue(QStringLiteral("COUNTY_ID"), county);
    row.setValue(QStringLiteral("SCHOOL_DISTRICT_ID"), district);
    row.setValue(QStringLiteral("FISCAL_YEAR"), year);
    row.setValue(QStringLiteral("PERIOD_ID"), period);
    row.setValue(QStringLiteral("SCHOOL_ID"), school);
}
