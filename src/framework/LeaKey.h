#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

class Recordset;
class clsGlobalParam;

// The LEA, year, period and form an entry screen works on. Entry rows are
// keyed by the first five; a status row adds the form. Every query that
// selects an LEA's rows takes its clause and values from here.
struct LeaKey {
    int county = 0;
    int district = 0;
    int school = 0;
    int year = 0;
    int period = 0;
    int form = 0;

    static LeaKey of(const clsGlobalParam& param);

    // "COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? AND FISCAL_YEAR = ? AND
    // PERIOD_ID = ? AND SCHOOL_ID = ?" and its values, in that order; with
    // an alias, each column is qualified by it ("s.COUNTY_ID = ? AND ...").
    static QString rowClause(const QString& alias = {});
    QVariantList rowValues() const;
    // The five row keys into the current row of the recordset.
    void setRowKeys(Recordset& row) const;
    // The row clause without the school: every school of the LEA's district.
    static QString districtClause();
    QVariantList districtValues() const;
    // The row clause when bySchool, else the district clause; and their values.
    static QString clause(bool bySchool) { return bySchool ? rowClause() : districtClause(); }
    QVariantList values(bool bySchool) const { return bySchool ? rowValues() : districtValues(); }
    // The row clause and " AND FORM_NO = ?", and their values.
    static QString statusClause();
    QVariantList statusValues() const;
    // The columns of clause(bySchool) and of statusClause(), in the order of their values.
    static QStringList columns(bool bySchool);
    static QStringList statusColumns();

    // The same LEA, year and period for another form, or at school 0.
    LeaKey forForm(int formNo) const;
    LeaKey atDistrict() const;

    friend bool operator==(const LeaKey&, const LeaKey&) = default;
};
