/*
 * Checks the small shared routines for rounding, dates, text, SQL quoting, file locks, printer
 * orientation and control state, largely by walking tables of cases. Some of them read or change
 * state that the whole program shares: ReportYear in gGlobal(), the ProgramPrinter and the
 * override cursor. The tests for those set the state first or put it back at the end, so that they
 * do not depend on the order in which they run.
 */
#include "app/ControlRoutines.h"
#include "app/FileRoutines.h"
#include "app/ProgramPrinter.h"
#include "app/ValueRoutines.h"
#include "app/clsGlobalParam.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWidget>
#include <cmath>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdexcept>
#include <sys/file.h>
#include <unistd.h>

TEST(ValueRoutines, RoundHalfUpSendsHalvesUpBelowTheDoublesLimit)
{
    struct Case { double value; int digits; double expected; };
    // Halves go towards the larger number, not away from zero: -2.5 gives -2 and -0.125 gives
    // -0.12. 1.005 must give 1.01 although the nearest double lies just below it. 131072.5 shows
    // the limit, where the half is no longer lifted.
    const Case cases[] = {
        {2.5, 0, 3},        {0.125, 2, 0.13}, {-2.5, 0, -2},    {131072.5, 0, 131072},
        {1.005, 2, 1.01},   {3.5, 0, 4},      {2.4999, 0, 2},   {0, 2, 0},
        {12.345, 2, 12.35}, {-0.125, 2, -0.12},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(RoundHalfUp(c.value, c.digits), c.expected) << c.value << " to " << c.digits;
}

TEST(ValueRoutines, IsDateInFiscalYearTakesJulyFirstToJuneThirtiethAtMidnight)
{
    gGlobal() = clsGlobalParam();
    // Report year 2003 means July 1, 2003 to June 30, 2004.
    gGlobal().ReportYear = 2003;
    struct Case { const char* text; bool inside; };
    // The last day counts only at midnight: "06/30/2004 00:00:00" is inside, one second later is
    // outside. Text that is no date, such as month 13 or an empty string, gives false.
    const Case cases[] = {
        {"07/01/2003", true},  {"06/30/2004", true},  {"6/30/2003", false},   {"07/01/2004", false},
        {"not a date", false}, {"", false},           {"12/31/2003", true},   {"06/30/2004 12:00:01 AM", false},
        {"2004-01-15", true},  {"13/45/2003", false}, {"06/30/2004 00:00:00", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsDateInFiscalYear(c.text), c.inside) << c.text;
    // Moving the year turns both boundary dates round: 07/01/2004 was outside and is now inside,
    // 06/30/2004 the other way.
    gGlobal().ReportYear = 2004;
    EXPECT_TRUE(IsDateInFiscalYear("07/01/2004"));
    EXPECT_FALSE(IsDateInFiscalYear("06/30/2004"));
}

TEST(ValueRoutines, CharacterAsciiKeyCheckAcceptsLettersDigitsBlanksUnderscores)
{
    struct Case { QString text; bool ok; };
    // Character 8, the backspace, passes so that a key handler can let it through, while the tab
    // does not. Accented letters are refused, and so is empty text.
    const Case cases[] = {
        {"Maren Oakes", true}, {"user_2", true},  {"ABC xyz 09", true}, {QString(QChar(8)), true},
        {"O'Brien", false},    {"Smith-Jones", false}, {"J. Doe", false}, {QString::fromUtf8("Jos\u00e9"), false},
        {"", false},           {"tab\there", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CharacterAsciiKeyCheck(c.text), c.ok) << c.text.toStdString();
}

TEST(ValueRoutines, SqlQuoteDoublesEveryApostrophe)
{
    struct Case { QVariant value; QString expected; };
    // Only the apostrophes change and no enclosing quotes are added, so the caller has to supply
    // those. Two apostrophes become four, and numbers come back as plain text.
    const Case cases[] = {
        {QString("O'Brien"), "O''Brien"}, {QString("''"), "''''"}, {QString("plain"), "plain"},
        {42, "42"},                       {1.5, "1.5"},            {QString(""), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SqlQuote(c.value), c.expected);
    // A null value throws, unlike an empty string, which comes back empty.
    EXPECT_THROW(SqlQuote(QVariant()), std::invalid_argument);
}

TEST(ValueRoutines, PadRightFillsButNeverCuts)
{
    struct Case { QString text; int width; QString expected; };
    // Text as long as the width or longer comes back whole, so the result can exceed the width:
    // "abcdefg" at width 5 keeps its 7 characters.
    const Case cases[] = {
        {"abc", 5, "abc  "}, {"abcde", 5, "abcde"}, {"abcdefg", 5, "abcdefg"}, {"", 3, "   "}, {"x", 0, "x"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PadRight(c.text, c.width), c.expected);
}

TEST(ValueRoutines, ArrayContainsComparesExactlyFromTheStart)
{
    const QStringList list = {"FORM_A", "Form_B", "FORM_C"};
    // The last argument is the index where the search begins, so FORM_A at index 0 is not found
    // from 1. A start of 3 lies past the end of this list and gives false.
    EXPECT_TRUE(ArrayContains(list, "FORM_A", 0));
    EXPECT_FALSE(ArrayContains(list, "FORM_A", 1));
    EXPECT_FALSE(ArrayContains(list, "FORM_B", 0));
    EXPECT_TRUE(ArrayContains(list, "FORM_C", 2));
    EXPECT_FALSE(ArrayContains(list, "FORM_C", 3));
}

TEST(FileRoutines, FileIsLockedWhenMissingOrLockedByAnotherHolder)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("TKMLEA.mdb");
    // A file that is not there counts as locked, so callers cannot tell the two cases apart by
    // this answer.
    EXPECT_TRUE(FileIsLocked(path));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("data");
    f.close();
    EXPECT_FALSE(FileIsLocked(path));
    // An flock belongs to the open file description, so a second open in the same process
    // conflicts just as another program would.
    const int holder = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);
    EXPECT_TRUE(FileIsLocked(path));
    ::close(holder);
    // Closing the only descriptor released the lock.
    EXPECT_FALSE(FileIsLocked(path));
}

TEST(ProgramPrinter, OrientationIsTheProgramsOwnAndRefusesOtherValues)
{
    ProgramPrinter::reset();
    ASSERT_TRUE(SetPrinterOrientation(2));
    EXPECT_EQ(GetPrinterOrientation(), 2);
    // A refused value returns false and leaves the 2 set before in force.
    EXPECT_FALSE(SetPrinterOrientation(3));
    EXPECT_EQ(GetPrinterOrientation(), 2);
    ASSERT_TRUE(SetPrinterOrientation(1));
    EXPECT_EQ(ProgramPrinter::orientation(), QPageLayout::Portrait);
    ProgramPrinter::reset();
}

TEST(ControlRoutines, EnableAndDisableSetStateAndBackColour)
{
    QLineEdit box;
    DisableControl(&box);
    EXPECT_FALSE(box.isEnabled());
    EXPECT_EQ(box.palette().color(QPalette::Base), QColor(192, 192, 192));
    EnableControl(&box);
    EXPECT_TRUE(box.isEnabled());
    // Enabling takes the colour from the application's palette instead of restoring one remembered
    // from before.
    EXPECT_EQ(box.palette().color(QPalette::Base), QApplication::palette().color(QPalette::Active, QPalette::Base));
    // A bare widget that is no input box must pass through both calls and end up enabled.
    QWidget plain;
    DisableControl(&plain);
    EnableControl(&plain);
    EXPECT_TRUE(plain.isEnabled());
}

// The relative luminance contrast of the darkest pixel against the grey back colour.
static double darkestContrastOn(const QImage& image, QColor back)
{
    // Turns each colour channel into linear light, then weights them; the weights add up to 1, so
    // white gives 1 and black 0.
    auto luminance = [](QColor c) {
        auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    double darkest = 1.0;
    // Leaves out a margin of 4 pixels, so that the frame of the box is not taken for its text.
    for (int y = 4; y < image.height() - 4; ++y)
        for (int x = 4; x < image.width() - 4; ++x)
            darkest = std::min(darkest, luminance(image.pixelColor(x, y)));
    // Grey 192 has a luminance of about 0.527, so black text gives about 0.577 / 0.05 = 11.5. With
    // no text drawn, the darkest pixel is the grey itself and the ratio is 1.
    return (luminance(back) + 0.05) / (darkest + 0.05);
}

TEST(ControlRoutines, ADisabledBoxShowsItsValueReadably)
{
    QLineEdit box;
    box.setText("84.75");
    box.resize(120, 24);
    DisableControl(&box);
    // grab() renders the box without showing it. To reach 4.5 on this grey, the darkest pixel
    // needs a luminance of about 0.078 or less.
    const double contrast = darkestContrastOn(box.grab().toImage(), QColor(192, 192, 192));
    EXPECT_GE(contrast, 4.5) << "the value is drawn too faintly on the grey box";
}

TEST(ControlRoutines, ScreenMouseEnabledSwitchesTheHourglass)
{
    ScreenMouseEnabled(false);
    // Disabled twice but enabled once: the second call must not stack another cursor, or the
    // hourglass would remain after the single release.
    ScreenMouseEnabled(false);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    ScreenMouseEnabled(true);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(ControlRoutines, MySendKeyMovesFocusOnlyOnEnter)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* first = new QLineEdit(&window);
    auto* second = new QLineEdit(&window);
    layout->addWidget(first);
    layout->addWidget(second);
    window.show();
    // QApplication::focusWidget() reports a widget only in the active window, so the window is
    // activated and events run before the test starts.
    QApplication::setActiveWindow(&window);
    first->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), first);
    // Tab, a letter and 0 leave the focus alone; 13, the carriage return, is the code that moves
    // it.
    for (int code : {9, 65, 0}) {
        MySendKey(code);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), first) << code;
    }
    MySendKey(13);
    EXPECT_EQ(QApplication::focusWidget(), first) << "moves only after the handler returns";
    // The move is queued, so it takes effect only when events run.
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), second);
}
