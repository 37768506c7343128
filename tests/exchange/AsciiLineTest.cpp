/*
 * Checks how a line of delimited text is counted and cut into columns, how its tag is parted from
 * the data, and how bytes of the Windows code page become text.
 */
#include "exchange/AsciiLine.h"

#include <gtest/gtest.h>

TEST(AsciiLine, CountsColumnsByDelimiter)
{
    const std::vector<std::pair<const char*, int>> cases{{"", 0}, {"   ", 0}, {"a", 1}, {"a,,b", 3}, {"a,b,", 3}, {",", 2}};
    for (const auto& [line, expected] : cases)
        EXPECT_EQ(AsciiLine::CountColumns(line, ","), expected) << line;
    EXPECT_EQ(AsciiLine::CountColumns("a,b", ""), 0);
}

TEST(AsciiLine, TakesColumnsByPosition)
{
    struct Case {
        const char* line;
        const char* delimiter;
        int n;
        std::optional<QString> expected;
    };
    // Columns count from 1, so 0 has no value. The empty column inside "a,,b" is an empty string,
    // but the one after the closing comma of "a,b," has no value, although CountColumns counts it.
    const std::vector<Case> cases{
        {"a,,b", ",", 2, QString("")}, {"a,,b", ",", 3, QString("b")}, {"a,b,", ",", 3, std::nullopt},
        {"a,b", ",", 3, std::nullopt}, {"a,b", ",", 0, std::nullopt},   {" x ,y", ",", 1, QString(" x ")},
        {"   ", ",", 1, std::nullopt}, {"a b", " ", 2, QString("b")},   {"a;b", ";", 1, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AsciiLine::GetColValue(c.line, c.delimiter, c.n), c.expected) << c.line << " " << c.n;
}

TEST(AsciiLine, SplitsTagFromDataAndDecodesTheWindowsCodePage)
{
    EXPECT_EQ(AsciiLine::leadingField("ATT_SD,1,2"), "ATT_SD");
    // Without a delimiter the whole line is the data part.
    EXPECT_EQ(AsciiLine::dataPart("ATT_SD,1,2"), "1,2");
    EXPECT_EQ(AsciiLine::dataPart("End"), "End");
    EXPECT_EQ(AsciiLine::fromAnsi(QByteArray("\x80 caf\xe9 \x93q\x94")), QString::fromUtf8("€ café “q”"));
}
