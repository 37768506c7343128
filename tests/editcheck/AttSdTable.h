/*
 * Creates, fills and reads an ATT_SD table in a test database. adaColumns and hourColumns are the
 * one source of its value columns: create declares each as a DOUBLE and insert writes each, so a
 * name added to either list reaches both. create has to run before insert or read.
 */
#pragma once

#include "data/Database.h"
#include "data/Recordset.h"
#include "data/clsDataAccess.h"

#include <QStringList>
#include <QVariantMap>

// A district attendance table with the columns the shipped rules name, for
// tests that run the calculation and the edit check on real rows.
namespace att_sd {

// The list is built on the first call and shared by all files that include this header, so the
// reference stays valid. Names come in pairs, elementary before high. Their order sets the column
// positions: after the five key columns, the first name here is field 5 counting from 0.
inline const QStringList& adaColumns()
{
    static const QStringList c{
        "ELEM_REGSCHL_KINDER", "HIGH_REGSCHL_KINDER", "ELEM_REGSCHL_GRADE1TO3", "HIGH_REGSCHL_GRADE1TO3",
        "ELEM_REGSCHL_GRADE4TO6", "HIGH_REGSCHL_GRADE4TO6", "ELEM_REGSCHL_GRADE7TO8", "HIGH_REGSCHL_GRADE7TO8",
        "ELEM_REGSCHL_GRADE9TO12", "HIGH_REGSCHL_GRADE9TO12", "ELEM_REGSCHL_CONT", "HIGH_REGSCHL_CONT",
        "ELEM_REGSCHL_OPP", "HIGH_REGSCHL_OPP", "ELEM_REGSCHL_HOME", "HIGH_REGSCHL_HOME",
        "ELEM_SP_EDU_SP_DAY_CLASS", "HIGH_SP_EDU_SP_DAY_CLASS", "SpEdSNF56836Elem", "SpEdSNF56836High",
        "ELEM_SP_EDU_NONPUB_56366", "HIGH_SP_EDU_NONPUB_56366", "ELEM_SP_EDU_NONPUB_56836",
        "HIGH_SP_EDU_NONPUB_56836", "ELEM_COMM_DAYSCHL", "HIGH_COMM_DAYSCHL", "ELEM_EXT_YEAR_SP_EDU_DAY_CLASS",
        "HIGH_EXT_YEAR_SP_EDU_DAY_CLASS", "ExtSpEdSNF56836Elem", "ExtSpEdSNF56836High",
        "ELEM_EXT_YEAR_NONPUB_56366", "HIGH_EXT_YEAR_NONPUB_56366", "ELEM_EXT_YEAR_NONPUB_56836",
        "HIGH_EXT_YEAR_NONPUB_56836", "ELEM_REG_OCCU_ADA", "HIGH_REG_OCCU_ADA", "ELEM_ADULT_EDU_CONCURR",
        "HIGH_ADULT_EDU_CONCURR", "ELEM_ADULT_EDU_NOT_CONCURR", "HIGH_ADULT_EDU_NOT_CONCURR",
        "ELEM_ADULT_STU_18TH_FULL_STUDY", "HIGH_ADULT_STU_18TH_FULL_STUDY", "ELEM_ADULT_EDU_CORRECTIONAL",
        "HIGH_ADULT_EDU_CORRECTIONAL", "ELEM_ADA_TOT", "HIGH_ADA_TOT"};
    return c;
}

// These names follow the 46 of adaColumns in the table, so the first is field 51 counting from 0.
inline const QStringList& hourColumns()
{
    static const QStringList c{
        "ELEM_SUMMERSCHL_GRADEK12_CORE", "HIGH_SUMMERSCHL_GRADEK12_CORE", "ELEM_SUMMERSCHL_GRADE7TO12",
        "HIGH_SUMMERSCHL_GRADE7TO12", "ELEM_SUMMERSCHL_RISK_7TO9", "HIGH_SUMMERSCHL_RISK_7TO9",
        "ELEM_SUMMERSCHL_RISK_2TO6", "HIGH_SUMMERSCHL_RISK_2TO6", "ELEM_SUMMERSCHL_STAR_2TO6",
        "HIGH_SUMMERSCHL_STAR_2TO6", "ELEM_SUMMERSCHL_INT_K4", "HIGH_SUMMERSCHL_INT_K4",
        "ELEM_SUMMERSCHL_GRADE7TO8_INT", "HIGH_SUMMERSCHL_GRADE7TO8_INT", "ELEM_SUMMERSCHL_HR_TOT",
        "HIGH_SUMMERSCHL_HR_TOT"};
    return c;
}

// Calling this again on the same database is harmless to the rows already there, since an existing
// table is left as it is. The key covers all five identifying columns.
inline void create(Database& db)
{
    QStringList cols;
    for (const QString& c : adaColumns() + hourColumns())
        cols << c + " DOUBLE";
    db.executeScript("CREATE TABLE IF NOT EXISTS ATT_SD (county_id LONG NOT NULL, school_district_id LONG NOT NULL, "
                     "fiscal_year LONG NOT NULL, period_id LONG NOT NULL, SCHOOL_ID LONG NOT NULL, " +
                     cols.join(", ") +
                     ", PRIMARY KEY (county_id, school_district_id, fiscal_year, period_id, SCHOOL_ID));");
}

// Adds the row of county 19, district 64 for the period with the values given (others 0).
inline void insert(Database& db, int period, const QVariantMap& values)
{
    QStringList names{"county_id", "school_district_id", "fiscal_year", "period_id", "SCHOOL_ID"};
    // These five values match the first five names by position. Only the period varies, so a
    // second insert for the same period breaks the primary key.
    QVariantList params{19, 64, 2003, period, 0};
    for (const QString& c : adaColumns() + hourColumns()) {
        names << c;
        // Names and values grow in step, which keeps them aligned for the statement below. The
        // lookup is case-sensitive, and a key that is not a listed column has no effect. Columns
        // left out get 0.0, not null.
        params << values.value(c, 0.0);
    }
    // One placeholder is needed for each name, 67 with the present lists.
    QStringList marks;
    for (qsizetype i = 0; i < names.size(); ++i)
        marks << "?";
    db.execute("INSERT INTO ATT_SD (" + names.join(',') + ") VALUES (" + marks.join(',') + ")", params);
}

// The period is bound as a parameter, but columns goes into the SQL text as given, so it can be a
// list of names or expressions. For rows added by insert above, a period yields one row at most.
inline Recordset read(Database& db, int period, const QString& columns = "*")
{
    return clsDataAccess::read(db, "SELECT " + columns + " FROM ATT_SD WHERE period_id = ? ORDER BY county_id",
                               {period});
}

} // namespace att_sd
