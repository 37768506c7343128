/*
 * Pins down how report values become text, with tables of input and expected output. Number
 * patterns pad, group, round and choose a negative form. The other tests cover fixed-width
 * hexadecimal and the page, date and time marks in headers and footers.
 */
#include "printing/ReportFormat.h"

#include <QDateTime>
#include <gtest/gtest.h>

namespace {

TEST(ReportFormat, NumberPatterns)
{
    struct Case {
        QVariant value;
        const char* pattern;
        const char* expected;
    };
    // Halves round away from zero as written in decimal: 2.675 gives 2.68, although the nearest
    // double lies slightly below it. The sign is settled after rounding, so -0.04 under "0.0"
    // gives "0.0" and -0.001 does not take the parenthesised form.
    const Case cases[] = {
        {7, "00", "07"},
        {123, "00", "123"},
        {1234, "0000000", "0001234"},
        {-1, "0000000", "-0000001"},
        {7, "0000", "0007"},
        {QVariant(), "0000", ""},
        {1234567, "#,##0", "1,234,567"},
        {0, "#,##0", "0"},
        {-1234.5, "#,##0", "-1,235"},
        {1234.25, "#,##0.0", "1,234.3"},
        {1234.005, "#,##0.00", "1,234.01"},
        {2.675, "0.00", "2.68"},
        {0.5, "0.0", "0.5"},
        {12.25, "0.0", "12.3"},
        {-0.04, "0.0", "0.0"},
        {QStringLiteral("56"), "0000", "0056"},
        {QVariant(), "#,##0.00", ""},
        {-1234.5, "#,##0.00;(#,##0.00)", "(1,234.50)"},
        {1234.5, "#,##0.00;(#,##0.00)", "1,234.50"},
        {-0.001, "#,##0.00;(#,##0.00)", "0.00"},
        {-7, "#,##0;(#,##0)", "(7)"},
        {0, "#,##0;(#,##0)", "0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReportFormat::number(c.value, QString::fromLatin1(c.pattern)), QString::fromLatin1(c.expected))
            << c.value.toString().toStdString() << " " << c.pattern;
}

TEST(ReportFormat, CertificateHexIsEightUpperCaseDigits)
{
    EXPECT_EQ(ReportFormat::certificateHex(255), QStringLiteral("000000FF"));
    // A negative number appears as its 32-bit two's complement, so -1 fills the eight digits with
    // F.
    EXPECT_EQ(ReportFormat::certificateHex(-1), QStringLiteral("FFFFFFFF"));
    EXPECT_EQ(ReportFormat::certificateHex(0x0A1B2C3D), QStringLiteral("0A1B2C3D"));
}

TEST(ReportFormat, PagePlaceholders)
{
    const QDateTime printed(QDate(2004, 3, 9), QTime(14, 5, 7));
    EXPECT_EQ(ReportFormat::placeholders(QStringLiteral("Page %p of %P"), 2, 7, printed), QStringLiteral("Page 2 of 7"));
    EXPECT_EQ(ReportFormat::placeholders(QStringLiteral("%d  %T"), 1, 1, printed), QStringLiteral("3/9/2004  2:05:07 PM"));
    // A percent sign that starts no known mark stays in the text as it is.
    EXPECT_EQ(ReportFormat::placeholders(QStringLiteral("100% sure %x"), 1, 1, printed), QStringLiteral("100% sure %x"));
}

} // namespace
