#include "app/clsGlobalParam.h"
#include "data/Database.h"
#include "data/clsDataAccess.h"
#include "framework/CertKeys.h"
#include "framework/LeaKey.h"
#include "screens/rocp/RocpRules.h"
#include "screens/rocp/RocpScreens.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

// The small high school ROC/P screen's rules without its window: the demo's
// rows as a save stores them, the ROC/P type and the names of a new row.

TEST(RocpRows, TheDemoRowsHoldWhatAnUneditedSaveStoresOverEverySchoolOfTheDistrict)
{
    TestProgram program;
    Database& db = program.db();
    const ScreenDescription& d = RocpScreens::school();
    for (int district : {68858, 68932}) {
        SCOPED_TRACE(district);
        const LeaKey key{41, district, 0, 2003, 2, 95};
        const QString order = CertKeys::GetSortOrder({}, d.table);
        Recordset rows = clsDataAccess::read(db, "SELECT * FROM RocpSchool WHERE " + LeaKey::districtClause() + order,
                                             key.districtValues());
        ASSERT_GT(rows.RecordCount(), 0);
        Recordset keyed = rows;
        CertKeys::SetCertKeysInRs(d.table, keyed, false);
        for (rows.MoveFirst(), keyed.MoveFirst(); !rows.IsEOF(); rows.MoveNext(), keyed.MoveNext())
            EXPECT_EQ(rows.value("CERT_KEY").toInt(), keyed.value("CERT_KEY").toInt())
                << rows.value("SCHOOL_ID").toInt();
        EXPECT_EQ(db.scalar("SELECT CERTIFICATE_NUMBER FROM LEA_FORMS_STATUS WHERE " + LeaKey::statusClause(),
                            key.statusValues()).toInt(),
                  CertKeys::GetGroupCertKey(keyed, order));
    }
}

TEST(RocpRows, ANewRowTakesTheRocpTypeAndTheNamesOfItsYear)
{
    TestProgram program;
    Database& db = program.db();
    EXPECT_EQ(RocpRules::getROCPType(db, 41772, 2003), 1);
    EXPECT_EQ(RocpRules::getROCPType(db, 41773, 2003), 2);
    EXPECT_EQ(RocpRules::getROCPType(db, 41773, 2002), 0); // no such ROC/P that year
    EXPECT_EQ(RocpRules::getROCPType(db, 68858, 2003), 0); // a district is no ROC/P

    Recordset rows = clsDataAccess::read(db, "SELECT * FROM RocpSchool WHERE 0");
    rows.AddNew();
    for (const auto& [column, value] : std::initializer_list<std::pair<const char*, QVariant>>{
             {"FISCAL_YEAR", 2003}, {"ROP", 41773}, {"ROP_DISTRICT", 10413}, {"SCHOOL_ID", 6110043}})
        rows.setValue(column, value);
    RocpRules::nameSchoolRow(rows, db);
    EXPECT_EQ(rows.value("ROCPTYPE").toInt(), 2);
    EXPECT_EQ(rows.value("ROPNAME").toString(), "Quarry Flats ROP");
    EXPECT_EQ(rows.value("ROPDISTNAME").toString(), "Marrow County Office of Education");
    EXPECT_TRUE(rows.value("HIGHSCHOOL").isNull()); // a charter school is no small high school

    Recordset district = clsDataAccess::read(db, "SELECT * FROM RocpDistrict WHERE 0");
    district.AddNew();
    district.setValue("FISCAL_YEAR", 2003);
    district.setValue("ROP", 41771);
    district.setValue("ROP_DISTRICT", 41772);
    RocpRules::nameDistrictRow(district, db);
    EXPECT_EQ(district.value("ROPNAME").toString(), "Marrow Regional Occupational Program");
    EXPECT_TRUE(district.value("ROPDISTNAME").isNull()); // a ROC/P is no district
}

TEST(RocpRows, TheAttendancePrerequisiteByTheWorkingGroup)
{
    clsGlobalParam g;
    g.CountyID = 41;
    g.ReportYear = 2003;
    g.ReportPeriod = 2;
    g.FormNo = 95;
    const QString cannot = "\r\nCannot process edit check(s) now.";
    struct Case {
        int group;
        int district;
        const char* statusUpdate;
        QString expected;
    } cases[] = {
        {3, 68932, nullptr, ""},
        {3, 68858, nullptr, "No records in Attendance School District." + cannot},
        {3, 68932, "NUM_RECORD = 0", "No records in Attendance School District." + cannot},
        {3, 68932, "NUM_RECORD = NULL", "No records in Attendance School District." + cannot},
        {3, 68932, "NUM_ERROR = 1", "Attendance School District has not passed the edit check process." + cannot},
        {3, 68932, "NUM_ERROR = NULL", "Attendance School District has not passed the edit check process." + cannot},
        {3, 68932, "LAST_EDIT_CHECK_DATE = NULL",
         "Attendance School District has not passed the edit check process." + cannot},
        {3, 68932, "LAST_MODIFIED_DATE = '2003-02-21 08:00:00'",
         "Attendance School District has not passed the edit check process." + cannot},
        {3, 68932, "LAST_MODIFIED_DATE = NULL", ""},
        {3, 68932, "SCHOOL_ID = 4150011", "No records in Attendance School District." + cannot},
        {2, 10413, nullptr, "No records in Attendance COE." + cannot},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.statusUpdate ? c.statusUpdate : "as in the demo");
        TestProgram fresh;
        if (c.statusUpdate)
            fresh.db().execute(QStringLiteral("UPDATE LEA_FORMS_STATUS SET %1 WHERE FORM_NO = 21 AND "
                                              "SCHOOL_DISTRICT_ID = 68932").arg(QLatin1String(c.statusUpdate)));
        g.UserGroup = c.group;
        g.DistrictID = c.district;
        EXPECT_EQ(RocpRules::attendanceRefusal(g, fresh.db()), c.expected);
    }
    // A county office is judged by form 26.
    TestProgram county;
    Database& db = county.db();
    db.execute("INSERT INTO LEA_FORMS_STATUS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, FORM_NO, "
               "NUM_RECORD, NUM_ERROR, LAST_EDIT_CHECK_DATE, LAST_MODIFIED_DATE) VALUES (2003, 2, 41, 10413, 0, 26, 1, "
               "2, '2003-02-20 10:00:00', '2003-02-20 10:00:00')");
    g.UserGroup = 2;
    g.DistrictID = 10413;
    EXPECT_EQ(RocpRules::attendanceRefusal(g, db), "Attendance COE has not passed the edit check process." + cannot);
    db.execute("UPDATE LEA_FORMS_STATUS SET NUM_ERROR = 0 WHERE FORM_NO = 26");
    EXPECT_EQ(RocpRules::attendanceRefusal(g, db), "");
    EXPECT_EQ(RocpRules::checkParameters(g), QVariantMap({{"UserGroup", "County"}}));
    g.UserGroup = 3;
    EXPECT_EQ(RocpRules::checkParameters(g), QVariantMap({{"UserGroup", "School District"}}));
}
