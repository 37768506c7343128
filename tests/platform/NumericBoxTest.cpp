/*
 * Exercises the numeric entry box in two ways: with values written by code on a bare box, and with
 * keys sent to boxes in a shown window, where focus matters. Notices counts the box's changed
 * signal, while pressKey and typeText deliver key events straight to a widget. Page puts two boxes
 * in one window, so a test can see the edit form of the focused box next to the display form of
 * the other.
 */
#include "platform/NumericBox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// Counts the change notices of a box.
struct Notices {
    // The lambda keeps this object's address and the connection has no context object, so a
    // Notices must stay where it was built and the box must not emit after it is gone.
    explicit Notices(NumericBox* box) { QObject::connect(box, &NumericBox::changed, [this] { ++n; }); }
    int count() const { return n; }
    void clear() { n = 0; }
    int n = 0;
};

void pressKey(QWidget* w, int key, const QString& text = {})
{
    // sendEvent delivers at once, so the effect of the key can be checked as soon as this returns.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &release);
}

void typeText(QWidget* w, const QString& text)
{
    // Qt's key codes for letters are the upper-case characters, so 'a' is sent as key 0x41 with
    // the text "a"; digits stay as they are.
    for (const QChar c : text)
        pressKey(w, c.toUpper().unicode(), QString(c));
}

} // namespace

TEST(NumericBox, DisplayFormats)
{
    NumericBox box;
    struct Case { double value; int decimals; bool grouping; bool parentheses; const char* shown; } cases[] = {
        {1234.5, 2, true, true, "1,234.50"},
        {-1234.5, 2, true, true, "(1,234.50)"},
        {-1234.5, 2, true, false, "-1,234.50"},
        {1234567.891, 2, true, true, "1,234,567.89"},
        {1234567.891, 2, false, true, "1234567.89"},
        {0.0, 2, true, true, "0.00"},
        {-0.001, 2, true, true, "0.00"},
        {999.0, 2, true, true, "999.00"},
        {12.4, 0, true, true, "12"},
        {12.51, 0, true, true, "13"},
        {1000.0, 1, true, true, "1,000.0"},
    };
    for (const auto& c : cases) {
        // One box serves all rows, so each row sets all three options before the value; a left-out
        // one would carry over from the row before.
        box.setDecimals(c.decimals);
        box.setGrouping(c.grouping);
        box.setNegativeInParentheses(c.parentheses);
        box.setValue(c.value);
        EXPECT_EQ(box.text(), c.shown) << c.shown;
        // Rounding touches the text only: 1234567.891 shows two decimals and -0.001 shows 0.00
        // without parentheses, yet value() gives both back unrounded.
        EXPECT_DOUBLE_EQ(box.value(), c.value);
    }
}

TEST(NumericBox, ExactlyOneChangeNoticePerWriteByCode)
{
    NumericBox box;
    Notices spy(&box);
    // An empty box also reads as 0.0, so only isEmpty or the text tells it from a box holding
    // zero.
    EXPECT_TRUE(box.isEmpty());
    EXPECT_EQ(box.value(), 0.0);

    box.setValue(0.0); // empty to 0.00 is a change
    EXPECT_EQ(spy.count(), 1);
    box.setValue(12.5);
    EXPECT_EQ(spy.count(), 2);
    box.setValue(12.5); // the value it shows already: no change
    EXPECT_EQ(spy.count(), 2);
    box.clearValue();
    EXPECT_EQ(spy.count(), 3);
    EXPECT_TRUE(box.text().isEmpty());
    EXPECT_EQ(box.value(), 0.0);
    box.clearValue();
    EXPECT_EQ(spy.count(), 3);
}

namespace {
struct Page {
    QWidget window;
    NumericBox* first = new NumericBox;
    NumericBox* second = new NumericBox;
    Page()
    {
        // The layout belongs to the window and makes it the parent of both boxes, so the window
        // deletes them.
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(first);
        layout->addWidget(second);
        window.show();
        // The focus change must be done before a test types or reads text, because a focused box
        // shows its edit form.
        QApplication::setActiveWindow(&window);
        first->setFocus();
        QApplication::processEvents();
    }
};
}

TEST(NumericBox, TypingKeepsToTheLimitsAndReportsEachChange)
{
    Page page;
    NumericBox& box = *page.first;
    box.setDigitLimit(3);
    box.setDecimals(2);
    Notices spy(&box);

    struct Case { const char* keys; const char* text; double value; bool negativeAllowed; } cases[] = {
        {"123", "123", 123, true},
        {"1234", "123", 123, true},         // a fourth digit before the point is refused
        {"12.345", "12.34", 12.34, true},   // so is a third decimal
        {"-5", "-5", -5, true},
        {"-5", "5", 5, false},
        {"1a2", "12", 12, true},
        {"1.2.3", "1.23", 1.23, true},
    };
    for (const auto& c : cases) {
        box.setAllowNegative(c.negativeAllowed);
        box.clear();
        // Emptying the box can itself send a notice, so the count restarts after clear() and
        // before the keys.
        spy.clear();
        typeText(&box, c.keys);
        EXPECT_EQ(box.text(), c.text) << c.keys;
        EXPECT_DOUBLE_EQ(box.value(), c.value) << c.keys;
        // Each accepted character gives one notice and a refused key none: "12.345" ends as
        // "12.34", five characters and five notices.
        EXPECT_EQ(spy.count(), int(QString(c.text).size())) << c.keys;
    }

    box.setRange(0, 500);
    box.clear();
    // 6 and 60 lie within 0 to 500; the last zero would make 600 and is refused.
    typeText(&box, "600");
    EXPECT_EQ(box.text(), "60");
}

TEST(NumericBox, EnterMovesOnAndTheFocusSwitchesBetweenEditAndDisplay)
{
    Page page;
    page.first->setValue(1234.5);
    // The first box has the focus, so it shows the edit form: fixed decimals but no grouping.
    EXPECT_EQ(page.first->text(), "1234.50");
    EXPECT_EQ(page.second->text(), "");
    page.second->setValue(-2000);
    EXPECT_EQ(page.second->text(), "(2,000.00)");

    Notices spy(page.first);
    pressKey(page.first, Qt::Key_Return, "\r");
    QApplication::processEvents();
    EXPECT_TRUE(page.second->hasFocus());
    EXPECT_EQ(page.first->text(), "1,234.50");
    EXPECT_EQ(page.second->text(), "-2000.00");
    EXPECT_EQ(spy.count(), 0); // moving the focus changes no value
    EXPECT_DOUBLE_EQ(page.first->value(), 1234.5);

    // Enter on the last box wraps round to the first.
    pressKey(page.second, Qt::Key_Enter, "\r");
    QApplication::processEvents();
    EXPECT_TRUE(page.first->hasFocus());

    // A window with an Enter cycle of its own turns the move off.
    page.first->setEnterMovesFocus(false);
    pressKey(page.first, Qt::Key_Return, "\r");
    QApplication::processEvents();
    EXPECT_TRUE(page.first->hasFocus());
}
