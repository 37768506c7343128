/*
 * Checks a district-wide reset of edit-check results by storing eight status rows, resetting once
 * and reading each row back by its own key. Every row starts with 3 errors, 1 warning and both
 * dates, so a row that was wrongly reached or wrongly left out shows up at once.
 */
#include "LeaRows.h"

#include "framework/StatusStore.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

// The reset of a form's edit-check results at every school of a district:
// the form's rows of the key's county, district, year and period, whatever
// their school, and no other row.
TEST(DistrictCheckReset, ReachesTheFormsRowsOfEverySchoolOfTheDistrictAndNoOther)
{
    struct Case {
        const char* row;
        int district;
        int school;
        int year;
        int period;
        int form;
        QVariant numRecord;
        bool reached;
    };
    const Case cases[] = {
        {"own row with records", 68932, 0, 2003, 2, 88, 2, true},
        {"another school with records", 68932, 7, 2003, 2, 88, 1, true},
        {"a school without a count", 68932, 8, 2003, 2, 88, QVariant(), true},
        {"a school with no records", 68932, 9, 2003, 2, 88, 0, true},
        {"another form", 68932, 0, 2003, 2, 89, 2, false},
        {"another district", 68973, 0, 2003, 2, 88, 2, false},
        {"another period", 68932, 0, 2003, 3, 88, 2, false},
        {"another year", 68932, 0, 2002, 2, 88, 2, false},
    };
    TestProgram program;
    Database& db = program.db();
    for (const Case& c : cases)
        insertRow(db, "LEA_FORMS_STATUS",
                  {{"FISCAL_YEAR", c.year}, {"PERIOD_ID", c.period}, {"COUNTY_ID", 41},
                   {"SCHOOL_DISTRICT_ID", c.district}, {"SCHOOL_ID", c.school}, {"FORM_NO", c.form},
                   {"NUM_RECORD", c.numRecord}, {"NUM_ERROR", 3}, {"NUM_WARNING", 1},
                   {"LAST_EDIT_CHECK_DATE", "2003-01-05 00:00:00"}, {"LAST_MODIFIED_DATE", "2003-01-04 00:00:00"}});

    // The key names school 0, yet the rows of schools 7, 8 and 9 are expected to change as well:
    // the school in it does not narrow the reset.
    StatusStore(db).resetEditChecksInDistrict({41, 68932, 0, 2003, 2, 88});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        const Recordset rs = StatusStore(db).read({41, c.district, c.school, c.year, c.period, c.form});
        ASSERT_FALSE(rs.IsEOF());
        // What a reached row ends with depends on its record count. A count of 2 leaves 0 errors
        // and 0 warnings, while a count of 0 or null leaves both columns null.
        const bool withRecords = c.numRecord.isValid() && c.numRecord.toInt() > 0;
        const QVariant errors = rs.value("NUM_ERROR");
        const QVariant warnings = rs.value("NUM_WARNING");
        if (!c.reached) {
            EXPECT_EQ(errors.toInt(), 3);
            EXPECT_EQ(warnings.toInt(), 1);
            EXPECT_TRUE(rs.value("LAST_EDIT_CHECK_DATE").isValid());
        } else {
            EXPECT_EQ(errors.isValid(), withRecords);
            EXPECT_EQ(warnings.isValid(), withRecords);
            if (withRecords) {
                EXPECT_EQ(errors.toInt(), 0);
                EXPECT_EQ(warnings.toInt(), 0);
            }
            EXPECT_FALSE(rs.value("LAST_EDIT_CHECK_DATE").isValid());
        }
        // The reset clears the check date but must keep the modification date, on reached and
        // unreached rows alike.
        EXPECT_TRUE(rs.value("LAST_MODIFIED_DATE").isValid());
    }
}
