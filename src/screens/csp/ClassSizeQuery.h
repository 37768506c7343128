#pragma once

#include "data/Recordset.h"

#include <QString>

class clsGlobalParam;
class Database;

// The queries of the class-size-penalty report on the form's table for the
// caller's LEA, fiscal year and period. The table name comes from the report
// designer factory's table of codes; every value is a bound parameter.
class ClassSizeQuery {
public:
    ClassSizeQuery(Database& db, const clsGlobalParam& caller);

    const QString& table() const { return table_; }
    // "SELECT <columns> FROM <table>" with the LEA's district, county, year,
    // period and school as conditions, then the tail (fixed conditions and order).
    Recordset rows(const QString& columns, const QString& tail) const;
    // The one row of a query of sums.
    Recordset sums(const QString& columns, const QString& tail) const;
    // The district's excluded necessary small schools, with their school ids
    // ("tkm_leas.SCHOOL_id") and names from the LEA list of the same year.
    Recordset smallSchools() const;

private:
    Database& db_;
    const clsGlobalParam& caller_;
    QString table_;
};
