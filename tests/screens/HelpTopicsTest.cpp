#include "app/HelpIndex.h"
#include "screens/att_sd/AttSdScreen.h"
#include "screens/selpacosts/SeCostPoolScreen.h"
#include "screens/selpacosts/SeNpsLciScreen.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

namespace {

// F1 on an entry page opens the page of its help topic; a topic without a
// page would fall back to the contents.
TEST(HelpTopics, EveryPageOfEveryBuiltScreenHasAHelpPageOfItsOwn)
{
    const HelpIndex help(TestProgram::sourceFile("help"));
    for (const ScreenDescription* screen :
         {&AttSdScreen::description(), &SeCostPoolScreen::description(), &SeNpsLciScreen::description()}) {
        for (const ScreenPage& page : screen->pages) {
            SCOPED_TRACE(page.control.toStdString());
            ASSERT_GT(page.helpContext, 0);
            EXPECT_NE(help.pageForTopic(page.helpContext), help.contentsPage()) << "topic " << page.helpContext;
        }
    }
}

} // namespace
