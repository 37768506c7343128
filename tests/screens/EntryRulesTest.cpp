#include "screens/common/GradeSpan.h"
#include "screens/common/PageScroll.h"

#include <gtest/gtest.h>

TEST(GradeSpan, CodesRunFromLowToHigh)
{
    EXPECT_EQ(GradeSpan::codes(0, 8), "KOT345678");
    EXPECT_EQ(GradeSpan::codes(9, 12), "9ABC");
    EXPECT_EQ(GradeSpan::codes(0, 12), "KOT3456789ABC");
    EXPECT_EQ(GradeSpan::codes(3, 3), "3");
    EXPECT_EQ(GradeSpan::codes(12, 13), "C13");
    EXPECT_EQ(GradeSpan::codes(5, 4), "");
}

TEST(GradeSpan, TagItemsOpenWhenTheyOccurInTheCodes)
{
    struct Case {
        const char* tag;
        const char* codes;
        bool opens;
    };
    const Case cases[] = {
        {"K", "KOT345678", true},          {"K", "3", false},
        {"O;T;3", "3", true},              {"9;A;B;C", "KOT345678", false},
        {"9;A;B;C", "ABC", true},          {"disabled", "KOT3456789ABC", false},
        {"elem;disabled", "KOT345678", false}, {"O;T;3", "C13", true},
        {"   ", "KOT3", false},            {"", "KOT3", false},
        {"K;", "9", true},                 {"K ;9 ", "K9", false},
        {"k", "KOT", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GradeSpan::opens(c.tag, c.codes), c.opens) << c.tag << " in " << c.codes;
}

TEST(PageScroll, VerticalMovesOneViewportAtATime)
{
    struct Case {
        int surfaceTop, viewport, surface, boxTop, expected;
    };
    const Case cases[] = {
        {0, 200, 600, 100, 0},      // visible: no move
        {0, 200, 600, 250, -200},   // below: one viewport down
        {-200, 200, 600, 500, -400}, // below near the end: one down, bottom meets bottom
        {-300, 200, 600, 520, -400}, // would pass the end: held at viewport - surface
        {0, 200, 600, 200, 0},      // top equal to the visible bottom: no move
        {-200, 200, 600, 200, 0},   // top equal to the visible top: one up, held at 0
        {-400, 200, 600, 100, -200}, // above: one up
        {-100, 200, 600, 150, -100}, // visible though its bottom is cut off
    };
    for (const Case& c : cases)
        EXPECT_EQ(PageScroll::vertical(c.surfaceTop, c.viewport, c.surface, c.boxTop), c.expected)
            << c.surfaceTop << " " << c.boxTop;
}

TEST(PageScroll, HorizontalEdgesCauseNoMove)
{
    EXPECT_EQ(PageScroll::horizontal(0, 300, 720, 0), 0);      // left edge equal
    EXPECT_EQ(PageScroll::horizontal(0, 300, 720, 300), 0);    // right edge equal
    EXPECT_EQ(PageScroll::horizontal(0, 300, 720, 450), -300); // right of the view
    EXPECT_EQ(PageScroll::horizontal(-300, 300, 720, 650), -420);
    EXPECT_EQ(PageScroll::horizontal(-420, 300, 720, 100), -120);
}

TEST(PageScroll, BarsOfASurfaceThatFitsAreHiddenWithRangeTwenty)
{
    const PageScroll::Bars fits = PageScroll::bars(800, 600, 720, 400, 17);
    EXPECT_FALSE(fits.verticalVisible);
    EXPECT_FALSE(fits.horizontalVisible);
    EXPECT_EQ(fits.verticalMaximum, 20);
    EXPECT_EQ(fits.verticalLargeStep, 2);
    EXPECT_EQ(fits.verticalSmallStep, 1);

    const PageScroll::Bars tall = PageScroll::bars(700, 300, 720, 632, 17);
    EXPECT_TRUE(tall.verticalVisible);
    EXPECT_TRUE(tall.horizontalVisible);
    EXPECT_EQ(tall.verticalMaximum, 632 - 300 + 17);
    EXPECT_EQ(tall.verticalLargeStep, 35); // 34.9
    EXPECT_EQ(PageScroll::roundHalfEven(2.5), 2);
    EXPECT_EQ(PageScroll::roundHalfEven(3.5), 4);
}

// The residence pages' own rules for a box whose top or left lies on an edge of the view.
TEST(PageScroll, EdgeRulesOfTheResidencePages)
{
    struct Case {
        EdgeScroll edges;
        int surfaceTop, boxTop, expected;
    };
    const Case cases[] = {
        {EdgeScroll::NeitherMoves, -200, 200, -200},    // on the top edge
        {EdgeScroll::NeitherMoves, -200, 400, -200},    // on the bottom edge
        {EdgeScroll::NeitherMoves, -200, 150, 0},       // above
        {EdgeScroll::BottomPagesDown, -200, 200, -200}, // on the top edge: in view
        {EdgeScroll::BottomPagesDown, -200, 400, -400}, // on the bottom edge: one page down
        {EdgeScroll::BottomPagesDown, -200, 401, -400},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PageScroll::vertical(c.surfaceTop, 200, 600, c.boxTop, c.edges), c.expected) << c.boxTop;
        EXPECT_EQ(PageScroll::horizontal(c.surfaceTop, 200, 600, c.boxTop, c.edges), c.expected) << c.boxTop;
    }
}
