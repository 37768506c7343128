/*
 * Runs two rules of the block-grant form for one school, with a new TestProgram for each case. The
 * first test stores the single-track days, turns the days page's modes into check parameters,
 * saves, and picks one check's findings out of the outcome. The second shapes the P-2 status row
 * and asks the screen description for its refusal text, without loading or saving a form.
 */
#include "app/clsGlobalParam.h"
#include "data/Database.h"
#include "editcheck/modValidationCalculation.h"
#include "entryform/EntryFormCore.h"
#include "screens/att_cs_bg_u/AttCsBgUScreen.h"
#include "screens/att_cs_bg_u/BlockGrantRules.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

// Check/Save of Tamsin Charter Academy's block grant at P-2 through the core:
// the days page's track mode reaches the shipped edit check, which asks a
// single-track school for its days on the hours-and-days row.
TEST(BlockGrantEditCheck, SingleTrackModeReachesTheEditCheck)
{
    struct Case {
        const char* label;
        bool single;
        bool multi;
        // Zero and null both count as missing days; 180 satisfies the check.
        QVariant singleTrackDays; // of the stored hours-and-days row
        bool finding;
    };
    const Case cases[] = {
        {"single track without days", true, false, 0, true},
        {"single track, days null", true, false, QVariant(), true},
        {"single track with days", true, false, 180, false},
        {"multi track", false, true, 0, false},
        {"no mode chosen", false, false, 0, false},
    };
    const LeaKey tamsin{41, 69005, 6110001, 2003, 2, 45};
    for (const Case& c : cases) {
        TestProgram program;
        ASSERT_TRUE(ComponentStatus(2003, 2));
        gGlobal() = clsGlobalParam();
        program.db().execute("UPDATE ATT_CS_BG_U SET NumberOfSchDayST = ? WHERE SCHOOL_ID = 6110001 AND TYPE = 2",
                             {c.singleTrackDays});
        EntryFormCore core(AttCsBgUScreen::description(), tamsin, {});
        core.load();
        DaysEntry days;
        days.singleTrack = c.single;
        days.multiTrack = c.multi;
        // Only SingleTrack is passed on. Multi track and no mode both give false, so those cases
        // expect no finding although their days are 0.
        const QVariantMap parameters = CharterEntryRules::checkParameters(days);
        EXPECT_EQ(parameters, (QVariantMap{{"SingleTrack", c.single}})) << c.label;

        // A finding does not hold back the save: the two cases that expect one must still be
        // committed.
        EntryOutcome outcome = core.save(true, &parameters);
        ASSERT_TRUE(outcome.committed) << c.label << ": " << outcome.failure.toStdString();
        QStringList found;
        // Other checks may report too, so their rows are skipped. The whole list is compared, so a
        // second row of this check would also fail.
        outcome.findings.forEachRow([&](Recordset& e) {
            if (e.value("Error_Check").toString() == "ATT_CS_BG_U_SINGLE_TRACK")
                found << e.value("FieldName").toString() + "|" + e.value("Where_Clause").toString();
        });
        EXPECT_EQ(found, c.finding ? QStringList{"NumberOfSchDayST|TYPE = 2 AND FORM_NO = 45"} : QStringList())
            << c.label;
    }
}

// At Annual the edit check waits for the school's P-2 block grant to pass its
// own; without P-2 rows it does not wait.
TEST(BlockGrantEditCheck, AnnualWaitsForTheP2FormToPass)
{
    const QString refused =
        QStringLiteral("Prior period has not passed the edit check process.\r\nCannot process edit check(s) now.");
    struct Case {
        const char* what;
        int period;
        // SET list for the P-2 status row; null deletes the row instead.
        const char* p2Update;
        QString expected;
    };
    // Having no errors is not enough: a form modified on 2 March after its check on 1 March is
    // refused, while equal times pass. A null NUM_RECORD lifts the refusal despite NUM_ERROR = 1,
    // and so does checking P-2 itself.
    const Case cases[] = {
        {"passed", 3, "NUM_ERROR = 0, LAST_EDIT_CHECK_DATE = '2003-03-01 10:00:00', "
                      "LAST_MODIFIED_DATE = '2003-03-01 10:00:00'", ""},
        {"errors", 3, "NUM_ERROR = 1", refused},
        {"changed since its check", 3, "NUM_ERROR = 0, LAST_EDIT_CHECK_DATE = '2003-03-01 10:00:00', "
                                       "LAST_MODIFIED_DATE = '2003-03-02 10:00:00'", refused},
        {"no record count", 3, "NUM_RECORD = NULL, NUM_ERROR = 1", ""},
        {"no status row", 3, nullptr, ""},
        {"P-2 itself", 2, "NUM_ERROR = 1", ""},
    };
    for (const Case& c : cases) {
        TestProgram program;
        const QString where = QStringLiteral(" WHERE PERIOD_ID = 2 AND FORM_NO = 45 AND SCHOOL_ID = 6110001");
        if (c.p2Update)
            program.db().execute(QStringLiteral("UPDATE LEA_FORMS_STATUS SET %1")
                                     .arg(QLatin1String(c.p2Update)) + where);
        else
            program.db().execute(QStringLiteral("DELETE FROM LEA_FORMS_STATUS") + where);
        clsGlobalParam g;
        g.CountyID = 41;
        g.DistrictID = 69005;
        g.SchoolId = 6110001;
        g.ReportYear = 2003;
        g.ReportPeriod = c.period;
        g.FormNo = 45;
        EXPECT_EQ(AttCsBgUScreen::description().checkRefusal(g, program.db()), c.expected) << c.what;
    }
}
