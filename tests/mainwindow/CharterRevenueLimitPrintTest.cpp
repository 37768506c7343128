#include "FormsGridFixture.h"

// The charter revenue-limit screen's Print when the school's form has no
// status row at all for the period: nothing is printed, the user is told.
TEST_F(FormsGridFixture, CharterRevenueLimitWithoutAStatusRowHasNothingToPrint)
{
    logonAs("Pell Hadley", "3");
    openFromGrid(68858, 41, [&](EntryHostWindow& w) {
        program.db().execute("DELETE FROM LEA_FORMS_STATUS WHERE FORM_NO = 41 AND PERIOD_ID = 3");
        menuItem(w, "mnuFile_Print")->trigger();
    });
    EXPECT_EQ(program.prompts().lastMessage(), "No records to print");
    EXPECT_TRUE(pdf->texts.isEmpty());
}
