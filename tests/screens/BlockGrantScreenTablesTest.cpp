/*
 * Compares the block-grant screen's caption and focus rules with tables of expected results, then
 * builds its pages and looks at their unused cells. The first two tests call static functions with
 * plain values, so no state passes between their cases. The last one makes an EntryPage from the
 * shared screen description for each case and finds the boxes by object name.
 */
#include "platform/NumericBox.h"
#include "screens/att_cs_bg_u/AttCsBgUScreen.h"
#include "screens/att_cs_bg_u/PageFocus.h"
#include "screens/common/EntryPage.h"

#include <gtest/gtest.h>

// The charter block-grant screen's caption above the pages by record type and
// district type, and which pages pass the focus on for the row in work.
TEST(BlockGrantScreenTables, RecordTypeCaptionByDistrictType)
{
    const QString unified = QStringLiteral("Block Grant Unified    -    ");
    const QString elementaryOrHigh = QStringLiteral("Block Grant Elementary/High    -    ");
    const QString resident = QStringLiteral("Elementary and High School and NPS/LCI ADA - Resident");
    const QString ada = QStringLiteral("Elementary and High School and NPS/LCI ADA");
    const QString nonResident = QStringLiteral("Elementary and High School and NPS/LCI ADA - Non Resident");
    const QString hours = QStringLiteral("Supplemental Instructional Hours and Days of Operation");
    // A caption is a prefix for the district type followed by a text for the record type. With
    // types 11 and 2 an unmatched district type loses just the prefix, but with type 1 the whole
    // caption is empty. The type 1 text also varies: "- Resident" appears for UNIFIED only.
    const struct {
        int recordType;
        const char* districtType;
        QString caption; // empty: the caption stays as it was
    } cases[] = {
        {1, "UNIFIED", unified + resident},
        {1, "ELEMENTARY", elementaryOrHigh + ada},
        {1, "HIGH", elementaryOrHigh + ada},
        {1, "COUNTY OFFICE", {}},
        {11, "UNIFIED", unified + nonResident},
        {11, "ELEMENTARY", elementaryOrHigh + nonResident},
        {11, "HIGH", elementaryOrHigh + nonResident},
        {11, "COUNTY OFFICE", nonResident},
        {2, "UNIFIED", unified + hours},
        {2, "HIGH", elementaryOrHigh + hours},
        {2, "", hours},
        {3, "UNIFIED", {}},
        {0, "ELEMENTARY", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AttCsBgUScreen::recordTypeCaption(c.recordType, QString::fromLatin1(c.districtType)), c.caption)
            << c.recordType << " " << c.districtType;
}

TEST(BlockGrantScreenTables, PagesPassTheFocusOnForTheirRecordTypes)
{
    enum { kAda, kNps, kHours, kDays };
    const struct {
        int page;
        PageFocus::Situation s;
        // Entering depends on the whole situation, leaving on the page and record type alone. A
        // type 2 row enters the days page only at period 3 with rows and a chosen track, yet it
        // leaves that page in the other type 2 cases as well, so focus already there is not held.
        bool enters;
        bool leaves;
    } cases[] = {
        {kAda, {1, 2, true, false}, true, true},
        {kAda, {11, 3, true, false}, true, true},
        {kAda, {2, 3, true, true}, false, false},
        {kNps, {11, 2, true, false}, true, true},
        {kNps, {2, 2, true, false}, false, false},
        {kHours, {2, 2, true, false}, true, true},
        {kHours, {1, 2, true, false}, false, false},
        {kHours, {0, 2, false, false}, false, false},
        {kDays, {2, 3, true, true}, true, true},
        {kDays, {2, 2, true, true}, false, true},
        {kDays, {2, 1, true, true}, false, true},
        {kDays, {2, 3, true, false}, false, true},
        {kDays, {2, 3, false, true}, false, true},
        {kDays, {1, 3, true, true}, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PageFocus::entersPage(c.page, c.s), c.enters)
            << "page " << c.page << " type " << c.s.recordType << " period " << c.s.period << " rows " << c.s.hasRows
            << " track " << c.s.trackChosen;
        EXPECT_EQ(PageFocus::leavesPage(c.page, c.s.recordType), c.leaves) << "page " << c.page << " type " << c.s.recordType;
    }
}

// The unused column of a line shows a grey 0 in the line's format, bound to nothing and never focused.
TEST(BlockGrantScreenTables, UnusedCellsShowAGreyZero)
{
    const ScreenDescription& d = AttCsBgUScreen::description();
    const struct {
        size_t page;
        // Number of unused boxes on the whole page, the same for each case of that page. It can't
        // be read from the names, which have gaps: page 2 has 3 such boxes, one of them "unused5".
        int count;
        const char* name;
        const char* text;
    } cases[] = {
        {0, 40, "unused1", "0.00"},  {0, 40, "unused9", "0.00"}, {0, 40, "unused40", "0.00"},
        {1, 10, "unused8", "0.00"},  {1, 10, "unused110", "0.00"},
        {2, 3, "unused1", "0"},      {2, 3, "unused5", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EntryPage page(d.pages[c.page], d.grid);
        int unused = 0;
        for (NumericBox* b : page.boxes())
            if (b->objectName().startsWith(QLatin1String("unused")))
                ++unused;
        EXPECT_EQ(unused, c.count);
        auto* box = page.findChild<NumericBox*>(QString::fromLatin1(c.name));
        // Stops the test here, since the lines below dereference the box.
        ASSERT_TRUE(box);
        EXPECT_FALSE(box->isEnabled());
        EXPECT_EQ(box->text(), c.text);
        EXPECT_FALSE(page.boundCell(QString::fromLatin1(c.name)));
    }
}
