#include "screens/common/ExtentList.h"

#include <gtest/gtest.h>

TEST(ExtentList, TheExtentIsTheFirstWidthOrTheWidestLaterOnePlus100Twips)
{
    const struct {
        std::vector<double> widths;
        int extent;
    } cases[] = {
        {{}, 0},
        {{600}, 600},
        {{600, 650, 720}, 750}, // 720 is not wider than 750
        {{700, 650, 300}, 700}, // the first the widest: no margin
        {{600, 720, 650}, 820},
        {{600.5}, 600}, // halves to the even number
        {{601.5}, 602},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExtentList::extentTwips(c.widths), c.extent) << c.widths.size();
}
