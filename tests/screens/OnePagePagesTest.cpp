/*
 * Builds the pages of two one-page screens from their descriptions and checks what the boxes and
 * captions do without any typing. The period rule runs once per PeriodCase: the test sets the
 * period setting and the parameter object, calls SetLEAType and reads which boxes are enabled. The
 * other tests ask boxes for their limits and display text, replace caption tokens, look up help
 * topics, and compare the bound columns with the database schema. The period has to be in place
 * before SetLEAType is called.
 */
#include "app/Settings.h"
#include "app/clsGlobalParam.h"
#include "data/Database.h"
#include "data/clsTableCols.h"
#include "platform/NumericBox.h"
#include "screens/common/EntryPage.h"
#include "screens/eds_cs/EdsCsScreen.h"
#include "screens/se_ruruv_rocph/RocphScreen.h"
#include "support/TestProgram.h"

#include <QLabel>
#include <gtest/gtest.h>

// The pages of the handicapped-persons ROC/P and economic-data screens, built
// from their descriptions: the ROC/P period rule, the number formats and the
// caption tokens.
namespace {

// These stay open in every period case, whereas the expenditure lines below follow the period.
const char* const kAda[] = {"ADA_HADICAPPED_PERSONS", "ADA_DEAF_PERSONS", "ADA_ORTHO_HANDICAP"};
const char* const kExpenditureLines[] = {"EXP_HADICAPPED_PERSONS", "EXP_DEAF_PERSONS", "EXP_ORTHO_HANDICAP"};

struct PeriodCase {
    const char* label;
    int period;              // as the parameter object reads it
    // Differs from the number for corrected periods: "PY_P2" goes with period 2 and must give the
    // same result as plain "2".
    const char* setting;     // the stored period setting
    bool expendituresOpen;
};

class RocphPeriodRule : public ::testing::TestWithParam<PeriodCase> {
protected:
    // A fixture member, so each period case gets its own program with tables but no demo rows.
    TestProgram program{TestProgram::Data::SchemaOnly};
};

TEST_P(RocphPeriodRule, ClosesTheExpendituresBeforeAnnualAndNeverOpensATotal)
{
    const PeriodCase& c = GetParam();
    const ScreenDescription& d = RocphScreen::description();
    clsGlobalParam param;
    param.ReportYear = 2003;
    periodSettingText() = c.setting;
    // Sets the global period and the parameter's period to the same value, so the rule sees one
    // period wherever it reads it.
    param.ReportPeriod = gGlobal().ReportPeriod = c.period;
    param.GradeEditLow = 0;
    param.GradeEditHigh = 8; // no grade span opens or closes anything here
    EntryPage page(d.pages.front(), d.grid);
    for (int run = 0; run < 2; ++run) { // as on a resize: the second run changes nothing
        page.SetLEAType(param);
        for (const char* column : kAda)
            EXPECT_TRUE(page.box(column)->isEnabled()) << column;
        for (const char* column : kExpenditureLines)
            EXPECT_EQ(page.box(column)->isEnabled(), c.expendituresOpen) << column;
        // The totals stay closed even at Annual, when the expenditure lines above them open.
        EXPECT_FALSE(page.box("ADA_TOT")->isEnabled());
        EXPECT_FALSE(page.box("EXP_TOT")->isEnabled());
    }
}

// The label becomes the end of each test's name, so it must be unique and hold only letters,
// digits and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Periods, RocphPeriodRule,
                         ::testing::Values(PeriodCase{"P1", 1, "1", false}, PeriodCase{"P2", 2, "2", false},
                                           PeriodCase{"Annual", 3, "3", true},
                                           PeriodCase{"CorrectedP2", 2, "PY_P2", false},
                                           PeriodCase{"CorrectedAnnual", 3, "PY_ANNUAL", true}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(RocphPage, BoxesKeepTheirFormatsAndDigitLimits)
{
    TestProgram program(TestProgram::Data::SchemaOnly);
    const ScreenDescription& d = RocphScreen::description();
    EntryPage page(d.pages.front(), d.grid);
    struct Expected {
        const char* column;
        int decimals;
        int digits;
        double value;
        const char* shown;
    };
    // The ADA boxes have two decimals and the expenditure boxes none. -1234.5 shows in parentheses
    // after a blank, but -1500 keeps its minus sign. The last value has 12 digits, exactly the
    // limit of EXP_TOT; it is too large for a 32-bit integer, but a double holds it exactly.
    const Expected expected[] = {
        {"ADA_DEAF_PERSONS", 2, 7, -1234.5, " (1,234.50)"},
        {"ADA_TOT", 2, 10, 1234567.25, "1,234,567.25"},
        {"EXP_DEAF_PERSONS", 0, 10, -1500, "-1,500"},
        {"EXP_TOT", 0, 12, 123456789012, "123,456,789,012"},
    };
    for (const Expected& e : expected) {
        NumericBox* b = page.box(e.column);
        EXPECT_EQ(b->decimals(), e.decimals) << e.column;
        EXPECT_EQ(b->digitLimit(), e.digits) << e.column;
        // Formats a value handed in directly, so no box has to be filled or enabled first.
        EXPECT_EQ(b->displayText(e.value), e.shown) << e.column;
    }
    const ScreenDescription& eds = EdsCsScreen::description();
    EntryPage counts(eds.pages.front(), eds.grid);
    EXPECT_EQ(counts.box("PUPIL_FREE_MEAL")->digitLimit(), 7);
    EXPECT_EQ(counts.box("ENGLISH_LEARNERS")->displayText(-12), "(12)");
    EXPECT_EQ(counts.box("ENGLISH_LEARNERS")->displayText(4321), "4,321");
}

TEST(RocphPage, SetLeaTypeReplacesTheYearTokensOfTheCaptions)
{
    TestProgram program(TestProgram::Data::SchemaOnly);
    // A copy, since description() returns a shared constant object; the heading added below must
    // not reach other tests.
    ScreenPage withTokens = RocphScreen::description().pages.front();
    ScreenHeading heading;
    heading.caption = QStringLiteral("ADA of $year$, $pyear$ and $ppyear$");
    withTokens.items.push_back(heading);
    EntryPage page(withTokens, RocphScreen::description().grid);
    clsGlobalParam param;
    param.ReportYear = 2003;
    param.ReportPeriod = 3;
    page.SetLEAType(param);
    QStringList captions;
    for (const QLabel* label : page.findChildren<QLabel*>())
        captions << label->text();
    // For 2003, $year$ becomes "2003 - 04" with a short second year, while $pyear$ and $ppyear$
    // become "2002 - 2003" and "2001 - 2002" with full years.
    EXPECT_TRUE(captions.contains("ADA of 2003 - 04, 2002 - 2003 and 2001 - 2002")) << captions.join("|").toStdString();
    // A caption without tokens must come through unchanged. The list lookup matches a whole
    // caption, not a part of one.
    EXPECT_TRUE(captions.contains("[E.C. 41881 and 52315]"));
}

TEST(RocphPage, HelpTopicFollowsTheLogonGroup)
{
    EXPECT_EQ(RocphScreen::helpTopic(2), 136);
    EXPECT_EQ(RocphScreen::helpTopic(3), 92);
    EXPECT_EQ(RocphScreen::helpTopic(7), 92);
}

// Every column a page binds is a column of its table, and the tables hold nothing else but keys.
TEST(OnePageDescriptions, BindEveryValueColumnOfTheirTables)
{
    TestProgram program(TestProgram::Data::SchemaOnly);
    // One list serves both tables, because removing a name that a table lacks does nothing.
    const QStringList keys{"COUNTY_ID", "SCHOOL_DISTRICT_ID", "FISCAL_YEAR", "PERIOD_ID", "SCHOOL_ID", "CERT_KEY"};
    for (const ScreenDescription* d : {&RocphScreen::description(), &EdsCsScreen::description()}) {
        QStringList table = clsTableCols::columnsOf(program.db(), d->table).toStringList();
        for (const QString& k : keys)
            table.removeAll(k);
        QStringList bound = d->columns();
        // List comparison depends on order, so both sides are sorted. A column bound twice would
        // still fail, as duplicates stay in the list.
        table.sort();
        bound.sort();
        EXPECT_EQ(bound, table) << d->table.toStdString();
    }
}

} // namespace
