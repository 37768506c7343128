/*
 * Checks the rules for masked month/day/year texts and the caret movement of the box that edits
 * them. One table of texts feeds both validity tests: the first allows the blank mask, the second
 * wants a whole date. Both checks take the text by reference and may pad it in place, so the tests
 * look at the text again after the call.
 */
#include "screens/common/DateText.h"
#include "screens/common/MaskedDateBox.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>

// The masked date texts: a date or the blank mask, a whole date only, and
// the "/" key of the date box.

namespace {

// The field after is the text as IsValidDateText leaves it, which differs from text only where
// digits were padded.
struct Case {
    const char* text;
    bool valid;
    bool whole;
    const char* after;
};

// "1_/5_/2004" is padded to "01/05/2004", but "01/05/04__" is refused, as a short year is not
// completed. February 29 passes for 2004 and fails for 2003. Refused texts stay as typed.
const Case kCases[] = {
    {"__/__/____", true, false, "__/__/____"}, {"  /  /    ", true, false, "  /  /    "},
    {"12/31/2003", true, true, "12/31/2003"},  {"1_/5_/2004", true, true, "01/05/2004"},
    {"02/30/2004", false, false, "02/30/2004"}, {"13/01/2004", false, false, "13/01/2004"},
    {"01/05/20__", false, false, "01/05/20__"}, {"01/05/04__", false, false, "01/05/04__"},
    {"1_/__/2004", false, false, "1_/__/2004"}, {"__/15/2004", false, false, "__/15/2004"},
    {"ab/cd/efgh", false, false, "ab/cd/efgh"}, {"", false, false, ""},
    {"02/29/2004", true, true, "02/29/2004"},  {"02/29/2003", false, false, "02/29/2003"},
};

} // namespace

TEST(DateText, AcceptsTypedDatesAndTheBlankMaskAndPadsPartlyTypedOnes)
{
    for (const Case& c : kCases) {
        QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(DateText::IsValidDateText(text), c.valid) << c.text;
        EXPECT_EQ(text, QString::fromLatin1(c.after)) << c.text;
    }
    EXPECT_EQ(DateText::dateOf("1_/5_/2004"), QDate(2004, 1, 5));
    // The blank mask and an invalid QDate stand for each other in both directions.
    EXPECT_FALSE(DateText::dateOf(DateText::kBlank).isValid());
    EXPECT_EQ(DateText::textOf(QDate(2002, 8, 26)), "08/26/2002");
    EXPECT_EQ(DateText::textOf({}), DateText::kBlank);
}

TEST(DateText, AWholeDateRefusesTheBlankMaskAndEveryPartialDate)
{
    for (const Case& c : kCases) {
        QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(DateText::IsWholeDateText(text), c.whole) << c.text;
        // A refused text must come back untouched, so that the user's partial entry is not
        // altered.
        if (!c.whole) {
            EXPECT_EQ(text, QString::fromLatin1(c.text)) << c.text;
        }
    }
}

TEST(MaskedDateBox, SlashMovesTheCaretToTheDayOrTheYearAndIsNeverTyped)
{
    struct Slash {
        int from;
        int to;
    };
    // In "12/__/____" the day starts at 3 and the year at 6. From 0 to 2 the caret goes to 3, from
    // 3 to 5 to 6, and within the year it stays.
    const Slash cases[] = {{0, 3}, {1, 3}, {2, 3}, {3, 6}, {4, 6}, {5, 6}, {6, 6}, {8, 8}};
    for (const Slash& c : cases) {
        MaskedDateBox box;
        box.setMaskedText(QStringLiteral("12/__/____"));
        box.setCursorPosition(c.from);
        QKeyEvent slash(QEvent::KeyPress, Qt::Key_Slash, Qt::NoModifier, QStringLiteral("/"));
        // Delivered at once, without an event loop, so the box can be examined on the next line.
        QCoreApplication::sendEvent(&box, &slash);
        EXPECT_EQ(box.cursorPosition(), c.to) << c.from;
        EXPECT_EQ(box.maskedText(), QStringLiteral("12/__/____")) << c.from;
    }
}
