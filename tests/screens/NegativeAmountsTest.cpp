/*
 * Checks how number boxes show negative amounts once an entry is finished. Each table row names a
 * screen description, a page, a column, the keys and the expected text. The first test looks the
 * page up by its control name, builds a live EntryPage from it and the description's grid, types
 * into the box and compares the text after the focus has moved on. The second test sets values
 * from code on the class size window's own widgets, with no typing.
 */
#include "platform/NumericBox.h"
#include "screens/att_cs_bg_coe/AttCsBgCoeScreen.h"
#include "screens/att_cs_bg_u/AttCsBgUScreen.h"
#include "screens/att_cs_rl/AttCsRlScreen.h"
#include "screens/coe_cc_se/AttCoeCcSeScreen.h"
#include "screens/csp/ClassSizeWidgets.h"
#include "screens/common/EntryPage.h"
#include "screens/eds_cs/EdsCsScreen.h"
#include "screens/infant_funding/InfantFundingScreens.h"
#include "screens/rocp/RocpScreens.h"
#include "screens/scics/SciCsScreen.h"
#include "screens/se_ruruv_rocph/RocphScreen.h"
#include "screens/smallschools/SmallSchoolScreens.h"
#include "support/TypedKeys.h"

#include <QDialog>
#include <gtest/gtest.h>

namespace {

// A box of a described page, what is typed into it and what it shows after Tab.
struct NegativeCase {
    // A function pointer, so the table holds only an address and the description is fetched when
    // its case runs.
    const ScreenDescription& (*screen)();
    const char* page;
    const char* column;
    const char* typed;
    // Compared character by character, so a leading blank and the thousands comma count.
    const char* shown;
};

// The format belongs to the column, not the page: ctlAttCsBgCoe_11 shows -1.5 as " (1.50)" in
// KindergartenElementary but as "(1.50)" in Kinder2.
const NegativeCase kCases[] = {
    // Formats with a blank before the parenthesis.
    {&SciCsScreen::description, "ctlSciCs_11", "CountySchoolTuitionFundHigh", "-1.5", " (1.50)"},
    {&SciCsScreen::description, "ctlSciCs_22", "ROCPHigh", "-1234.5", " (1,234.50)"},
    {&SciCsScreen::description, "ctlSciCs_44", "CtySchlTutFund", "-1.5", " (1.50)"},
    {&RocpScreens::district, "ctlRocpDistrict_11", "AllocatedADA", "-1.5", " (1.50)"},
    {&InfantFundingScreens::allocation, "ctlInfantFunding_22", "P1AllocSDC1Se", "-1.5", " (1.50)"},
    {&InfantFundingScreens::transfer, "ctlInfantFunding_33", "TrSDC1", "-1.5", " (1.50)"},
    {&AttCsBgCoeScreen::description, "ctlAttCsBgCoe_11", "KindergartenElementary", "-1.5", " (1.50)"},
    {&AttCsBgCoeScreen::description, "ctlAttCsBgCoe_33", "G9to12ADA", "-1.5", " (1.50)"},
    {&AttCsBgCoeScreen::allocation, "ctlAttCoeBgADA_11", "KindergartenElementary", "-1.5", " (1.50)"},
    {&AttCoeCcSeScreen::description, "ctlAttCoeCcSe_11", "CountyCommunitySchoolsHigh", "-1.5", " (1.50)"},
    {&SmallSchoolScreens::continuation, "ctlBRL_SD_NSCHS_ADA_11", "NumberOfTeacher", "-2", " (2)"},
    {&SmallSchoolScreens::continuation, "ctlBRL_SD_NSCHS_ADA_11", "HIGH_ADA", "-1.5", " (1.50)"},
    {&RocphScreen::description, "ctlSE_RURUV_ROCPH_11", "ADA_DEAF_PERSONS", "-1.5", " (1.50)"},
    {&AttCsBgUScreen::description, "ctlATT_CS_BG_U_33", "KADA", "-1.5", " (1.50)"},
    {&AttCsRlScreen::description, "ctlATT_CS_RL_33", "KADA", "-1.5", " (1.50)"},
    // Formats without the blank, or without parentheses: as they were.
    {&AttCsBgCoeScreen::description, "ctlAttCsBgCoe_11", "Kinder2", "-1.5", "(1.50)"},
    {&AttCsBgUScreen::description, "ctlATT_CS_BG_U_11", "Kinder1", "-1.5", "(1.50)"},
    {&EdsCsScreen::description, "ctlEDS_CS_11", "PUPIL_FREE_MEAL", "-2", "(2)"},
    {&RocphScreen::description, "ctlSE_RURUV_ROCPH_11", "EXP_DEAF_PERSONS", "-2", "-2"},
    {&RocpScreens::school, "ctlRocpSchool_11", "TotalGrades9to12ADASmallHighSchool", "-1.5", "-1.50"},
};

// The result points into the description's own page list, so it is usable only as long as d lives.
// An unknown control name gives null, which the caller must test.
const ScreenPage* pageNamed(const ScreenDescription& d, const char* control)
{
    for (const ScreenPage& p : d.pages)
        if (p.control == QLatin1String(control))
            return &p;
    return nullptr;
}

} // namespace

TEST(NegativeAmounts, ABoxShowsATypedNegativeInItsPagesFormat)
{
    for (const NegativeCase& c : kCases) {
        SCOPED_TRACE(std::string(c.page) + " " + c.column);
        const ScreenDescription& d = c.screen();
        const ScreenPage* described = pageNamed(d, c.page);
        // Ends the whole test on an unknown page name, because the next line dereferences the
        // pointer.
        ASSERT_TRUE(described);
        EntryPage page(*described, d.grid);
        page.show();
        NumericBox* box = page.box(QString::fromLatin1(c.column));
        ASSERT_TRUE(box);
        // No period or LEA rule runs here, and a disabled Qt widget takes no keyboard input, so
        // the box is opened by hand.
        box->setEnabled(true);
        TypedKeys::typeOver(&page, box, c.typed);
        // Proves that the entry was finished, so the next check reads the formatted text and not
        // the keys as typed.
        EXPECT_FALSE(box->hasFocus());
        EXPECT_EQ(box->text().toStdString(), c.shown);
    }
}

// The class size window's full-time teachers box: a stored negative shows
// with the blank its format "#,##0.0; (#,##0.0)" has.
TEST(NegativeAmounts, TheClassSizeTeachersBoxShowsANegativeWithTheBlank)
{
    QDialog window;
    ClassSizeWidgets ui(&window);
    struct Case {
        double stored;
        const char* shown;
    };
    // One decimal here: -1234.5 gives " (1,234.5)", while 12.5 has neither blank nor parentheses.
    const Case cases[] = {{-1.5, " (1.5)"}, {-1234.5, " (1,234.5)"}, {12.5, "12.5"}};
    for (const Case& c : cases) {
        ui.txt_NO_FULLTIME_TEACHERS->setValue(c.stored);
        EXPECT_EQ(ui.txt_NO_FULLTIME_TEACHERS->text().toStdString(), c.shown);
    }
}
