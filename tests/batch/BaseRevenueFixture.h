/*
 * Sets up a schema-only database with a small county of districts and charter schools, and gives
 * the Base Revenue tests helpers to seed entry rows, run one step and read back what it wrote. A
 * test builds its arguments with step(), hands them to run(), and looks at the target table
 * through rows(), keysOf() or expectKeyed(). The helpers share one connection and the county, year
 * and period in gGlobal(), so a change of period holds for later steps until period() is called
 * again.
 */
#pragma once

#include "app/clsGlobalParam.h"
#include "batch/BaseRevenue.h"
#include "data/Database.h"
#include "data/clsDataAccess.h"
#include "data/clsMyAdoUtils.h"
#include "editcheck/modValidationCalculation.h"
#include "framework/CertKeys.h"
#include "support/TestProgram.h"

#include <QStringList>
#include <gtest/gtest.h>

// A county (41) in fiscal year 2003 with LEA rows of the test's own: district
// 500 (unified, open) with the open charter school 9001, the closed charter
// school 9002 and the ordinary school 9003; district 600 with charter school
// 9101 that names district 500 as its denied LEA. The shipped component is in
// force for every period.
class BaseRevenueFixture : public ::testing::Test {
protected:
    static constexpr int kCounty = 41;
    static constexpr int kYear = 2003;
    static constexpr int kDistrict = 500;
    static constexpr int kCharter = 9001;
    static constexpr int kClosedCharter = 9002;
    static constexpr int kSchool = 9003;
    static constexpr int kOtherDistrict = 600;
    static constexpr int kDenyingCharter = 9101;

    // The LEA rows go in before DeniedLEA is set, because the UPDATE can only touch rows that
    // exist. The component rows are in place before period(1) calls ComponentStatus.
    BaseRevenueFixture() : program(TestProgram::Data::SchemaOnly)
    {
        Database& d = db();
        d.execute("INSERT INTO ComponentType (ComponentTypeID, ComponentTypeName) VALUES (1, 'Validate'), "
                  "(2, 'Calculate')");
        // The subselects pair both component types with each of three periods, six rows in all, so
        // a test may move to period 2 without seeding more.
        d.execute("INSERT INTO ComponentConfiguration (ComponentTypeID, ComponentName, Fiscal_Year, Period_ID) "
                  "SELECT t, 'TallyrollRules', 2003, p FROM (SELECT 1 AS t UNION SELECT 2), "
                  "(SELECT 1 AS p UNION SELECT 2 UNION SELECT 3)");
        lea(kDistrict, 0, "Tamsin Valley Unified", 3, "N", "OPEN");
        lea(kOtherDistrict, 0, "Fennick Elementary", 3, "N", "OPEN");
        lea(kDistrict, kCharter, "Granite Charter", 4, "Y", "OPEN");
        lea(kDistrict, kClosedCharter, "Shut Charter", 4, "Y", "CLOSED");
        lea(kDistrict, kSchool, "Valley High", 4, "N", "OPEN");
        lea(kOtherDistrict, kDenyingCharter, "Brook Charter", 4, "Y", "OPEN");
        d.execute("UPDATE TKM_LEAS SET DeniedLEA = ? WHERE SCHOOL_ID = ?", {kDistrict, kDenyingCharter});
        gGlobal().CountyID = kCounty;
        gGlobal().ReportYear = kYear;
        period(1);
    }

    Database& db() { return clsMyAdoUtils::shared()->Conn(); }

    // Sets the global period before ComponentStatus is called for it. A test that visits a second
    // period must switch back itself.
    void period(int p)
    {
        gGlobal().ReportPeriod = p;
        ComponentStatus(kYear, p);
    }

    // School 0 stands for the district's own row, which gets a NULL SCHOOL_NAME. For a school, the
    // one name fills both the district name and the school name column.
    void lea(int district, int school, const QString& name, int leaType, const QString& charter, const QString& status)
    {
        db().execute("INSERT INTO TKM_LEAS (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, COUNTY_NAME, "
                     "SCHOOL_DISTRICT_NAME, SCHOOL_NAME, LEA_TYPE, CHARTER_ID, STAT_TYPE) "
                     "VALUES (?, ?, ?, ?, 'Marrow County', ?, ?, ?, ?, ?)",
                     {kYear, kCounty, district, school, name, school ? QVariant(name) : QVariant(), leaType, charter,
                      status});
    }

    // A row of an entry table keyed by the five LEA keys, with further columns.
    void entry(const QString& table, int district, int school, int periodId, const QStringList& columns = {},
               const QVariantList& values = {})
    {
        // Columns and values must match one to one, since the placeholders are counted from the
        // names alone: two further columns make seven names and seven question marks.
        QStringList names{"FISCAL_YEAR", "PERIOD_ID", "COUNTY_ID", "SCHOOL_DISTRICT_ID", "SCHOOL_ID"};
        QVariantList all{kYear, periodId, kCounty, district, school};
        names << columns;
        all << values;
        db().execute("INSERT INTO " + table + " (" + names.join(", ") + ") VALUES (" +
                         QStringList(names.size(), "?").join(", ") + ")",
                     all);
    }

    // Builds a new BaseRevenue for each call, so no object state passes from one step to the next.
    // The failure text is copied out before that object goes.
    bool run(BaseRevenueArgs args, const QString& batchType = QStringLiteral("Charter Revenue Limit"),
             const QString& tax = {})
    {
        BaseRevenue preparation(db(), windowParam, {batchType, tax});
        const bool done = preparation.Base_Revenue(args);
        failure = preparation.failure();
        return done;
    }

    static BaseRevenueArgs step(const QString& table, int formNo, int district, int school = 0)
    {
        BaseRevenueArgs a;
        a.MyTable = table;
        a.Intfrmno = qint16(formNo);
        a.lngDistId = district;
        a.lngSchoolId = school;
        return a;
    }

    // The rows of a table, ordered by their keys.
    Recordset rows(const QString& table, const QString& order = "PERIOD_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID")
    {
        Recordset r = clsDataAccess::read(db(), "SELECT * FROM " + table + " ORDER BY " + order);
        // Leaves the cursor on the first row so that callers can read value() at once; an empty
        // result is returned unmoved.
        if (r.RecordCount() > 0)
            r.MoveFirst();
        return r;
    }

    // "period/district/school" of every row.
    QStringList keysOf(const QString& table)
    {
        QStringList out;
        Recordset r = rows(table);
        r.forEachRow([&](Recordset& row) {
            out << QStringLiteral("%1/%2/%3")
                       .arg(row.value("PERIOD_ID").toInt())
                       .arg(row.value("SCHOOL_DISTRICT_ID").toInt())
                       .arg(row.value("SCHOOL_ID").toInt());
        });
        return out;
    }

    // Every row carries the key its values give.
    void expectKeyed(const QString& table)
    {
        Recordset r = rows(table);
        ASSERT_GT(r.RecordCount(), 0);
        // The stored key is read before the key is worked out again on a copy. A fatal assertion
        // in the lambda leaves only that call, so it doesn't stop the calling test.
        r.forEachRow([&](Recordset& row) {
            ASSERT_FALSE(row.isNull("CERT_KEY"));
            const QVariant stored = row.value("CERT_KEY");
            Recordset copy = row;
            CertKeys::SetCertKeysInRs(table, copy, true);
            EXPECT_EQ(copy.value("CERT_KEY").toInt(), stored.toInt()) << table.toStdString();
        });
    }

    TestProgram program;
    // Separate from gGlobal(): the constructor doesn't fill it, so tests set its year or period
    // themselves before run().
    clsGlobalParam windowParam;
    QString failure;
};
