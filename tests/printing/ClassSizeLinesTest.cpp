/*
 * Pins the column layout of the text lines in the class size tables, where a field must end under
 * its heading. The line functions take ready-made strings and pad them, with no-break spaces at
 * the start of a line and ordinary blanks further on. Expected lines are either spelled out in
 * full with nbsp and blanks or probed with endColumn. A final true flag asks for the star form,
 * which hides the limit and excess figures.
 */
#include "screens/csp/ClassSizeLines.h"

#include <gtest/gtest.h>

namespace {

// The no-break space looks like a blank but compares unequal to one, so expected texts must use
// the right kind in each place.
const QChar nb(0x00A0);

QString nbsp(int n)
{
    return QString(n, nb);
}

QString blanks(int n)
{
    return QString(n, QLatin1Char(' '));
}

// The 1-based column in which the text ends within the line.
int endColumn(const QString& line, const QString& text, int from = 0)
{
    // A 0-based start plus the length is the 1-based last column: text at index 4 with two
    // characters ends in column 6. The first match from the given index counts, so the text must
    // not occur earlier in the line.
    const int at = int(line.indexOf(text, from));
    return at < 0 ? -1 : at + int(text.size());
}

TEST(ClassSizeLines, FieldsFillTheirWidthOrShowBlanks)
{
    struct Case {
        const char* text;
        int width;
        const char* expected;
    };
    // A text longer than its field is replaced by blanks, not cut: "10,000" has six characters for
    // five places. One that fits exactly is kept whole.
    for (const Case& c : {Case{"12", 5, "   12"}, Case{"10,000", 5, "     "}, Case{"", 7, "       "}, Case{"1234567", 7, "1234567"},
                          Case{"*******", 10, "   *******"}})
        EXPECT_EQ(ClassSizeLines::rightAligned(QString::fromLatin1(c.text), c.width), QString::fromLatin1(c.expected)) << c.text;

    // One digit takes five no-break spaces and two digits four, so both fill six columns; three
    // digits take five again and fill eight. An empty average leaves just the five spaces.
    EXPECT_EQ(ClassSizeLines::average(QStringLiteral("7")), nbsp(5) + QStringLiteral("7"));
    EXPECT_EQ(ClassSizeLines::average(QStringLiteral("25")), nbsp(4) + QStringLiteral("25"));
    EXPECT_EQ(ClassSizeLines::average(QStringLiteral("100")), nbsp(5) + QStringLiteral("100"));
    EXPECT_EQ(ClassSizeLines::average(QString()), nbsp(5));
}

TEST(ClassSizeLines, FullPeriodLinesEndEachFieldUnderItsHeading)
{
    const QString value = ClassSizeLines::fullPeriodLine(QStringLiteral("34"), QStringLiteral("2"), QStringLiteral("68"),
                                                         QStringLiteral("66"), QStringLiteral("2"), false);
    // The widths add up as 4+2, 9+5, 8+7, 5+7 and 5+7, so the fields end in columns 6, 20, 35, 47
    // and 59.
    EXPECT_EQ(value, nbsp(4) + "34" + blanks(9) + "    2" + blanks(8) + "     68" + blanks(5) + "     66" + blanks(5) + "      2" + "\r\n");
    EXPECT_EQ(value.size(), 59 + 2);

    const QString stars = ClassSizeLines::fullPeriodLine(QStringLiteral("33"), QStringLiteral("2"), QStringLiteral("66"),
                                                         QStringLiteral("66"), QStringLiteral("0"), true);
    EXPECT_EQ(endColumn(stars, QStringLiteral("66")), 35);
    EXPECT_EQ(endColumn(stars, QStringLiteral("*******")), 47);
    // The search starts behind the first star field, which ends in column 47, to find the second.
    EXPECT_EQ(endColumn(stars, QStringLiteral("*******"), 47), 59);
    EXPECT_TRUE(stars.endsWith(QStringLiteral("*******\r\n")));

    // a three-character average moves the rest of its line two columns
    const QString wide = ClassSizeLines::fullPeriodLine(QStringLiteral("100"), QStringLiteral("1"), QStringLiteral("100"),
                                                        QStringLiteral("33"), QStringLiteral("67"), false);
    // The average fills eight columns instead of six, so the last field ends in 61 instead of 59.
    EXPECT_EQ(endColumn(wide, QStringLiteral("67")), 61);

    const QString total = ClassSizeLines::fullPeriodTotal(QStringLiteral("12"), QStringLiteral("1,234"), QStringLiteral("396"),
                                                          QStringLiteral("838"));
    EXPECT_TRUE(total.startsWith(nbsp(2) + QStringLiteral("Total") + blanks(6)));
    // The total line starts with 2+5+6 = 13 columns and has wider number fields with smaller gaps,
    // yet its fields end in the same columns as those of the lines above: 20, 35, 47 and 59.
    EXPECT_EQ(endColumn(total, QStringLiteral("12")), 20);
    EXPECT_EQ(endColumn(total, QStringLiteral("1,234")), 35);
    EXPECT_EQ(endColumn(total, QStringLiteral("396")), 47);
    EXPECT_EQ(endColumn(total, QStringLiteral("838")), 59);

    const QString starTotal =
        ClassSizeLines::fullPeriodTotal(QStringLiteral("****"), QStringLiteral("****"), QStringLiteral("*******"), QStringLiteral("*******"));
    EXPECT_EQ(starTotal, nbsp(2) + "Total" + blanks(6) + "   ****" + blanks(5) + "      ****" + blanks(2) + "   *******" + blanks(2)
                             + "   *******" + "\r\n");
}

TEST(ClassSizeLines, LessThanFullPeriodLinesEndEachFieldUnderItsHeading)
{
    const QString value = ClassSizeLines::lessPeriodLine(QStringLiteral("36"), QStringLiteral("3"), QStringLiteral("33"),
                                                         QStringLiteral("9"), QStringLiteral("0.25"), QStringLiteral("2"), false);
    // The fields after the average end in columns 18, 29, 43, 55 and 68.
    EXPECT_EQ(value, nbsp(4) + "36" + blanks(7) + "    3" + blanks(9) + "33" + blanks(7) + "      9" + blanks(8) + "0.25" + blanks(3)
                         + "         2" + "\r\n");
    EXPECT_EQ(value.size(), 68 + 2);

    // a limit of other than two characters gets a no-break space before it
    const QString oneDigit = ClassSizeLines::lessPeriodLine(QStringLiteral("36"), QStringLiteral("3"), QStringLiteral("9"),
                                                            QStringLiteral("81"), QStringLiteral("0.25"), QStringLiteral("20"), false);
    // Index 27 is column 28, the first of the two columns of the limit.
    EXPECT_EQ(oneDigit.mid(27, 2), QString(nb) + QStringLiteral("9"));

    // a fraction of five characters moves the modified excess one column
    const QString wideFraction = ClassSizeLines::lessPeriodLine(QStringLiteral("36"), QStringLiteral("3"), QStringLiteral("33"),
                                                                QStringLiteral("9"), QStringLiteral("10.00"), QStringLiteral("90"), false);
    EXPECT_EQ(endColumn(wideFraction, QStringLiteral("10.00")), 56);
    EXPECT_EQ(endColumn(wideFraction, QStringLiteral("90")), 69);

    const QString stars = ClassSizeLines::lessPeriodLine(QStringLiteral("30"), QStringLiteral("4"), QStringLiteral("33"),
                                                         QStringLiteral("-12"), QStringLiteral("0.50"), QStringLiteral("-6"), true);
    // The star form drops the limit, the negative excess, the fraction and the modified excess.
    // Seven stars are longer than the usual fraction, so the gaps before them shrink and the
    // fields still end in columns 43, 55 and 68.
    EXPECT_EQ(stars, nbsp(4) + "30" + blanks(7) + "    4" + blanks(9) + "**" + blanks(7) + "*******" + blanks(5) + "*******" + blanks(6)
                         + "*******" + "\r\n");

    const QString total = ClassSizeLines::lessPeriodTotal(QStringLiteral("4"), QStringLiteral("12"), QStringLiteral("1.75"),
                                                          QStringLiteral("8"));
    EXPECT_TRUE(total.startsWith(nbsp(2) + QStringLiteral("Total") + blanks(4)));
    // The limit has no total, so the total line goes from column 18 straight to the excess in
    // column 43.
    EXPECT_EQ(endColumn(total, QStringLiteral("4")), 18);
    EXPECT_EQ(endColumn(total, QStringLiteral("12")), 43);
    EXPECT_EQ(endColumn(total, QStringLiteral("1.75")), 55);
    EXPECT_EQ(endColumn(total, QStringLiteral("8")), 68);
    EXPECT_TRUE(total.endsWith(QStringLiteral("\r\n")));
}

} // namespace
