#include "FormsGridFixture.h"

#include "platform/WindowTitle.h"

#include <QScreen>

// An entry screen is wide enough for its title (the form, the period and the
// LEA's names), so the desktop need not cut the title in its middle.
namespace {

class EntryWindowTitle : public FormsGridFixture {};

TEST_F(EntryWindowTitle, TheWindowIsWideEnoughForItsWholeTitleUpToTheScreensWidth)
{
    logonAs("Priya Lindqvist", "2");
    // Form 25's title is wider than the test screen.
    for (int formNo : {21, 25}) {
        openFromGrid(69005, formNo, [&](EntryHostWindow& w) {
            EXPECT_TRUE(w.windowTitle().endsWith("Marrow County \\ Tamsin Valley Unified"))
                << w.windowTitle().toStdString();
            EXPECT_GE(w.width(), WindowTitle::widthFor(w.windowTitle(), w.screen())) << formNo;
        });
    }
}

} // namespace
