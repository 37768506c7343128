/*
 * Checks the two steps that turn a row into its record key: CertKeyText joins the column values
 * into one text, and clsMyCRC32 sums that text into a signed 32-bit number. A plan built from the
 * recordset and the table's column order decides which values go in and in what sequence. The text
 * form of each type matters to the last character, since a different text gives a different input
 * to the sum.
 */
#include "data/Recordset.h"
#include "framework/CertKeyText.h"
#include "framework/clsMyCRC32.h"

#include <QDateTime>
#include <gtest/gtest.h>

TEST(clsMyCRC32, SumsFromTheSecondCharacterOn)
{
    const clsMyCRC32 crc;
    // The first character never enters the sum, so "x" counts as empty and gives 0, and
    // "0123456789" and "X123456789" agree. For "-873187034" the character dropped is the minus
    // sign.
    struct Case { QString text; qint32 expected; } cases[] = {
        {"", 0},
        {"x", 0},
        {"0123456789", -873187034},   // CBF43926, the check value of "123456789"
        {"X123456789", -873187034},
        {"abc", -1029100744},         // the CRC of "bc": C2A92B38
        {"16111920032012.5", -1925321938},
        {"-873187034", -1487142771},
        {"-87318703412345", 107197381},
        {"12345-678", 131117184},
    };
    for (const auto& c : cases)
        EXPECT_EQ(crc.GetCRC32(c.text), c.expected) << c.text.toStdString();
    // No state carries over from one call to the next, so one object can serve many texts.
    EXPECT_EQ(crc.GetCRC32("abc"), crc.GetCRC32("abc"));
}

TEST(clsMyCRC32, EncodesWindows1252)
{
    // The euro sign and the curly quote have the single bytes 80 and 92 in Windows-1252. A
    // character outside that code page, such as the Cyrillic one below, turns into a question
    // mark.
    EXPECT_EQ(clsMyCRC32::toAnsi(QString::fromUtf8("a\u00e9\u20ac\u2019z")), QByteArray("a\xe9\x80\x92z"));
    EXPECT_EQ(clsMyCRC32::toAnsi(QString::fromUtf8("\u0416")), QByteArray("?"));
    // "é" is one byte, so the sum over "xé" is the CRC of the single byte E9.
    EXPECT_EQ(clsMyCRC32().GetCRC32(QString::fromUtf8("x\u00e9")), clsMyCRC32::ofAnsi(QByteArray("x\xe9")));
}

namespace {
struct TextFormCase {
    QVariant value;
    JetType type;
    const char* expected;
};

// Null gives empty text. Doubles keep 15 significant digits, so 0.1 + 0.2 reads "0.3", and singles
// keep 7, so 12345678 becomes "1.234568E+07". Currency rounds to four decimals. A midnight time is
// left off, while the zero date 12/30/1899 shows its time alone. With an Unknown type, the value's
// own type decides.
std::vector<TextFormCase> textFormCases()
{
    return {
        {QVariant(), JetType::Long, ""},
        {QVariant(), JetType::Text, ""},
        {61119, JetType::Long, "61119"},
        {-873187034, JetType::Long, "-873187034"},
        {255, JetType::Byte, "255"},
        {12.5, JetType::Double, "12.5"},
        {12.0, JetType::Double, "12"},
        {0.25, JetType::Double, "0.25"},
        {-3.75, JetType::Double, "-3.75"},
        {0.1 + 0.2, JetType::Double, "0.3"},
        {1234567.891234567, JetType::Double, "1234567.89123457"},
        {1e15, JetType::Double, "1E+15"},
        {double(0.1f), JetType::Single, "0.1"},
        {double(1234.567f), JetType::Single, "1234.567"},
        {12345678.0, JetType::Single, "1.234568E+07"},
        {12.34567, JetType::Currency, "12.3457"},
        {1000.0, JetType::Currency, "1000"},
        {-0.5, JetType::Currency, "-0.5"},
        {true, JetType::YesNo, "True"},
        {false, JetType::YesNo, "False"},
        {-1, JetType::YesNo, "True"},
        {QDateTime(QDate(2003, 7, 1), QTime(0, 0)), JetType::DateTime, "7/1/2003"},
        {QDateTime(QDate(2003, 12, 25), QTime(15, 5, 9)), JetType::DateTime, "12/25/2003 3:05:09 PM"},
        {QDateTime(QDate(2003, 1, 2), QTime(0, 30)), JetType::DateTime, "1/2/2003 12:30:00 AM"},
        {QDateTime(QDate(1899, 12, 30), QTime(0, 0)), JetType::DateTime, "12:00:00 AM"},
        {QString("  padded "), JetType::Text, "  padded "},
        {7, JetType::Unknown, "7"},
        {2.5, JetType::Unknown, "2.5"},
        {true, JetType::Unknown, "True"},
    };
}
} // namespace

TEST(CertKeyText, DefaultTextFormPerType)
{
    for (const auto& c : textFormCases())
        EXPECT_EQ(CertKeyText::valueText(c.value, c.type), QString(c.expected)) << c.expected;
}

// The record text reads values as the recordset's rows hold them: each comes
// out as its value text does.
TEST(CertKeyText, RecordTextOfARowGivesEachValueItsTextForm)
{
    for (const auto& c : textFormCases()) {
        Recordset rs({Field{"V", c.type, 0, "T", "V", false}});
        // Rows are appended first, then finishFetch closes the load and MoveFirst makes the row
        // current for recordAnsi to read.
        rs.appendFetchedRow({c.value});
        rs.finishFetch();
        rs.MoveFirst();
        const auto plan = CertKeyText::plan(rs, {"V"});
        EXPECT_EQ(CertKeyText::recordAnsi(rs, plan), QByteArray(c.expected)) << c.expected;
    }
}

namespace {
Recordset entryRows()
{
    std::vector<Field> fields;
    for (auto [name, type] : std::initializer_list<std::pair<const char*, JetType>>{
             {"COUNTY_ID", JetType::Long}, {"SCHOOL_DISTRICT_ID", JetType::Long}, {"FISCAL_YEAR", JetType::Long},
             {"PERIOD_ID", JetType::Integer}, {"SCHOOL_ID", JetType::Long}, {"CERT_KEY", JetType::Long},
             {"AMOUNT", JetType::Double}, {"NOTE", JetType::Text}})
        fields.push_back(Field{name, type, 0, "T", name, false});
    Recordset rs(fields);
    // The CERT_KEY of 555 is there to show up in the text if it is wrongly included; the null NOTE
    // adds nothing.
    rs.appendFetchedRow({1, 61119, 2003, 2, 0, 555, 12.5, QVariant()});
    rs.finishFetch();
    rs.MoveFirst();
    return rs;
}
}

TEST(CertKeyText, RecordTextFollowsTableOrderAndLeavesOutCertKey)
{
    const Recordset rs = entryRows();
    const QStringList tableOrder{"COUNTY_ID", "SCHOOL_DISTRICT_ID", "FISCAL_YEAR", "PERIOD_ID", "SCHOOL_ID",
                                 "CERT_KEY", "AMOUNT", "NOTE"};
    const auto plan = CertKeyText::plan(rs, tableOrder);
    // The pieces are 1, 61119, 2003, 2, 0 and 12.5, joined without separators.
    EXPECT_EQ(CertKeyText::recordText(rs, plan), "16111920032012.5");
    EXPECT_EQ(clsMyCRC32().GetCRC32(CertKeyText::recordText(rs, plan)), -1925321938);

    // The table's order rules, not the recordset's.
    const auto reordered = CertKeyText::plan(rs, {"NOTE", "AMOUNT", "SCHOOL_ID", "COUNTY_ID"});
    // An empty NOTE, then 12.5, 0 and 1.
    EXPECT_EQ(CertKeyText::recordText(rs, reordered), "12.501");

    // Only CERT_KEY in capitals is left out.
    const auto lower = CertKeyText::plan(rs, {"COUNTY_ID", "cert_key"});
    // The lower-case name still finds the CERT_KEY column, so its 555 follows the county's 1.
    EXPECT_EQ(CertKeyText::recordText(rs, lower), "1555");

    auto replaced = plan;
    // Position 1, counted from zero, is SCHOOL_DISTRICT_ID, so 10017 stands in for 61119 while the
    // row itself stays unchanged.
    replaced.replaced = 1;
    EXPECT_EQ(CertKeyText::recordText(rs, replaced, "10017"), "11001720032012.5");
}

TEST(CertKeyText, RowsMissingATableColumnAreRefused)
{
    const Recordset rs = entryRows();
    EXPECT_THROW(CertKeyText::plan(rs, {"COUNTY_ID", "NOT_THERE"}), std::exception);
}

TEST(CertKeyText, DatesFollowTheCalendarOverTheWholeRange)
{
    const QTime midnight(0, 0);
    auto expected = [](const QDate& d) { return QString("%1/%2/%3").arg(d.month()).arg(d.day()).arg(d.year()); };
    // Steps day by day from 1890 to 2110, around the zero date, and by 13 days elsewhere to keep
    // the run short. The zero date is the one exception, because at midnight it has no date part
    // to show.
    for (QDate d(1, 1, 1); d.year() < 10000; d = d.addDays(d.year() >= 1890 && d.year() <= 2110 ? 1 : 13)) {
        ASSERT_EQ(CertKeyText::dateText(QDateTime(d, midnight)), d == QDate(1899, 12, 30) ? "12:00:00 AM" : expected(d))
            << d.toString(Qt::ISODate).toStdString();
    }
    for (const QDate& d : {QDate(-1, 12, 31), QDate(-4713, 1, 1), QDate(1600, 2, 29), QDate(2000, 2, 29)})
        EXPECT_EQ(CertKeyText::dateText(QDateTime(d, midnight)), expected(d));
    EXPECT_EQ(CertKeyText::dateText(QDateTime(QDate(1899, 12, 30), QTime(13, 0, 1))), "1:00:01 PM");
    EXPECT_EQ(CertKeyText::dateText(QDateTime(QDate(2004, 2, 29), QTime(12, 0))), "2/29/2004 12:00:00 PM");
}
