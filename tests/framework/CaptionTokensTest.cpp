/*
 * Checks how fiscal-year tokens in caption text become year ranges. The string functions are tried
 * on their own first, then replaceInCaptions runs over a page whose labels and group box mix the
 * tokens, so one caption can need several of them.
 */
#include "framework/CaptionTokens.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>
#include <gtest/gtest.h>

TEST(CaptionTokens, YearTexts)
{
    using F = QString (*)(const QString&, int);
    // The current year ends in two digits, padded: 1999 gives "1999 - 00". The earlier ranges keep
    // four: 2003 less one gives "2002 - 2003". Each function leaves the other tokens alone, and
    // case must match.
    struct Case { F replace; const char* text; int year; const char* expected; } cases[] = {
        {CaptionTokens::ReplaceFYTextCurrent, "ADA for $year$ only", 2003, "ADA for 2003 - 04 only"},
        {CaptionTokens::ReplaceFYTextCurrent, "$year$", 1999, "1999 - 00"},
        {CaptionTokens::ReplaceFYTextCurrent, "$year$", 2009, "2009 - 10"},
        {CaptionTokens::ReplaceFYTextCurrent, "$year$ and $year$", 2003, "2003 - 04 and 2003 - 04"},
        {CaptionTokens::ReplaceFYTextCurrent, "in $pyear$", 2003, "in $pyear$"},
        {CaptionTokens::ReplaceFYTextCurrent, "$Year$", 2003, "$Year$"},
        {CaptionTokens::ReplaceFYTextCurrent, "", 2003, ""},
        {CaptionTokens::ReplaceFYTextPrevious, "from $pyear$", 2003, "from 2002 - 2003"},
        {CaptionTokens::ReplaceFYTextPrevious, "$ppyear$", 2003, "$ppyear$"},
        {CaptionTokens::ReplaceFYTextPriorPrior, "$ppyear$:", 2003, "2001 - 2002:"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.replace(c.text, c.year), c.expected) << c.text;
    // Years are held to 16 bits: 32767 + 1 and -32767 - 2 both leave the range and throw.
    EXPECT_THROW(CaptionTokens::ReplaceFYTextCurrent("$year$", 32767), std::exception);
    EXPECT_THROW(CaptionTokens::ReplaceFYTextPriorPrior("$ppyear$", -32767), std::exception);
}

TEST(CaptionTokens, PageCaptionsAreReplacedOnce)
{
    QWidget page;
    auto* layout = new QVBoxLayout(&page);
    auto* label = new QLabel("Units $year$ ($pyear$, $ppyear$)");
    auto* group = new QGroupBox("Prior $pyear$");
    auto* plain = new QLabel("No token");
    layout->addWidget(label);
    layout->addWidget(group);
    layout->addWidget(plain);
    CaptionTokens::replaceInCaptions(&page, 2003);
    EXPECT_EQ(label->text(), "Units 2003 - 04 (2002 - 2003, 2001 - 2002)");
    EXPECT_EQ(group->title(), "Prior 2002 - 2003");
    EXPECT_EQ(plain->text(), "No token");
    // The first pass used up the tokens, so a second year finds nothing to replace.
    CaptionTokens::replaceInCaptions(&page, 2004);
    EXPECT_EQ(label->text(), "Units 2003 - 04 (2002 - 2003, 2001 - 2002)");
}
