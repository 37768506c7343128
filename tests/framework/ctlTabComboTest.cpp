/*
 * Drives a page selector that offers its choices as a tab strip or as a drop-down list, inside a
 * window that is really shown. Host builds the pages, registers them by label and object name, and
 * answers TabClick by moving the focus to the selector. The tests step with NextControl, switch
 * modes with the two buttons, and read back which page is visible and where the focus went, after
 * letting pending events run. Page numbers count from 1, whereas the list's own index and the
 * pages vector count from 0.
 */
#include "framework/ctlTabCombo.h"
#include "support/TestProgram.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A host window with the selector and its pages, answering TabClick as hosts do.
struct Host {
    // Declared before the window, so that the prompts catching the error boxes exist before the
    // selector does and outlive it.
    TestProgram tp{TestProgram::Data::SchemaOnly};
    QWidget window;
    ctlTabCombo* selector = new ctlTabCombo(&window);
    std::vector<QWidget*> pages;
    int clicks = 0;

    // With registerPages false the pages exist in the window but the selector knows none of them.
    explicit Host(int pageCount = 4, bool registerPages = true)
    {
        selector->setObjectName("ctlTabCombo1");
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(selector);
        for (int i = 1; i <= pageCount; ++i) {
            auto* page = new QWidget(&window);
            page->setObjectName(QStringLiteral("ctlPAGE_%1").arg(i));
            auto* box = new QLineEdit(page);
            box->setObjectName(QStringLiteral("field%1").arg(i));
            // A plain QWidget takes no focus by itself; the proxy passes it on to the line edit,
            // which focusInPage then finds below the page.
            page->setFocusProxy(box);
            layout->addWidget(page);
            pages.push_back(page);
        }
        // Pulls the focus back to the selector on each choice, so the focus checks show where it
        // ends up in spite of such a host.
        QObject::connect(selector, &ctlTabCombo::TabClick, [this] {
            ++clicks;
            selector->setFocus();
        });
        // AddItem receives just a page's object name, so the selector depends on this form to find
        // the widget.
        selector->setParentForm(&window);
        if (registerPages)
            for (int i = 1; i <= pageCount; ++i)
                selector->AddItem(QStringLiteral("Page %1").arg(i), QStringLiteral("ctlPAGE_%1").arg(i));
        // Here i is a vector index: starting at 1 hides page 2 and later and leaves the first page
        // in view.
        for (int i = 1; i < pageCount; ++i)
            pages[size_t(i)]->hide();
        window.resize(600, 400);
        window.show();
        // Focus is reported for an active window only, so the window is activated and its events
        // run before a test asks for the focus.
        QApplication::setActiveWindow(&window);
        QApplication::processEvents();
    }
    // Returns the number of the one visible page, 0 for none and -1 for several. With pages 2 and
    // 4 visible, shown goes from 0 to 2 to -1, and a further page would keep it at -1.
    int shownPage() const
    {
        int shown = 0;
        for (size_t i = 0; i < pages.size(); ++i)
            if (pages[i]->isVisible())
                shown = shown ? -1 : int(i) + 1;
        return shown;
    }
    bool focusInPage(int n) const { return pages[size_t(n - 1)]->isAncestorOf(QApplication::focusWidget()); }
};

} // namespace

TEST(ctlTabCombo, StartsInTabModeWithTheFirstPage)
{
    Host h;
    EXPECT_EQ(h.selector->mode(), "Tab");
    EXPECT_EQ(h.selector->CurrentIndex(), 1);
    EXPECT_EQ(h.selector->TabNumber(), 1);
    EXPECT_EQ(h.selector->tabs()->count(), 4);
    EXPECT_EQ(h.selector->list()->count(), 4);
    EXPECT_TRUE(h.selector->tabs()->isVisible());
    EXPECT_TRUE(h.selector->listButton()->isVisible());
    EXPECT_FALSE(h.selector->list()->isVisible());
    EXPECT_FALSE(h.selector->tabButton()->isVisible());
    EXPECT_EQ(h.selector->height(), 21);
    // Registering the pages and opening the window are no choice, so the host has heard nothing
    // yet.
    EXPECT_EQ(h.clicks, 0);
}

TEST(ctlTabCombo, TabModeStepsThroughThePagesAndWraps)
{
    Host h;
    // Starts on page 1, so the fourth step is the one that wraps; each step raises one TabClick.
    for (int expected : {2, 3, 4, 1}) {
        h.selector->NextControl();
        QApplication::processEvents();
        EXPECT_EQ(h.selector->CurrentIndex(), expected);
        EXPECT_EQ(h.shownPage(), expected);
        EXPECT_TRUE(h.focusInPage(expected)); // the tab strip never keeps the focus
    }
    EXPECT_EQ(h.clicks, 4);
}

TEST(ctlTabCombo, ListModeShowsEachChoiceAndKeepsTheFocusOnTheList)
{
    Host h;
    h.selector->NextControl(); // page 2 in tab mode
    QApplication::processEvents();
    h.selector->listButton()->click();
    EXPECT_EQ(h.selector->mode(), "Combo");
    EXPECT_EQ(h.selector->list()->currentText(), "Page 2");
    EXPECT_EQ(h.shownPage(), 2); // the page in view stays
    EXPECT_TRUE(h.selector->list()->isVisible());
    EXPECT_FALSE(h.selector->tabs()->isVisible());

    h.selector->NextControl();
    QApplication::processEvents();
    EXPECT_EQ(h.shownPage(), 3);
    EXPECT_EQ(h.selector->CurrentIndex(), 3);
    EXPECT_EQ(QApplication::focusWidget(), h.selector->list());
    EXPECT_EQ(h.selector->TabNumber(), 2); // the tab strip keeps its last choice

    // Choosing on the list directly works like a step: index 0 brings up page 1.
    h.selector->list()->setCurrentIndex(0);
    QApplication::processEvents();
    EXPECT_EQ(h.shownPage(), 1);

    // Index 3 is page 4. Going back to the tabs carries the list's choice over to the strip, which
    // had stayed at 2.
    h.selector->list()->setCurrentIndex(3);
    h.selector->tabButton()->click();
    QApplication::processEvents();
    EXPECT_EQ(h.selector->mode(), "Tab");
    EXPECT_EQ(h.selector->TabNumber(), 4);
    EXPECT_EQ(h.selector->CurrentIndex(), 4);
    EXPECT_EQ(h.shownPage(), 4);
}

TEST(ctlTabCombo, SinglePageAndDisabledPages)
{
    // With a single page the step wraps onto the same page, which must remain visible.
    Host one(1);
    one.selector->NextControl();
    EXPECT_EQ(one.selector->CurrentIndex(), 1);
    EXPECT_EQ(one.shownPage(), 1);

    Host h;
    // This is page 2; disabling it disables its line edit too, so neither can take the focus.
    h.pages[1]->setEnabled(false);
    h.selector->NextControl();
    QApplication::processEvents();
    EXPECT_EQ(h.shownPage(), 2); // shown, but it takes no focus
    EXPECT_FALSE(h.focusInPage(2));
    // The strip kept the focus: the next choice still shows its page.
    h.selector->NextControl();
    QApplication::processEvents();
    EXPECT_EQ(h.selector->CurrentIndex(), 3);
    EXPECT_EQ(h.shownPage(), 3);
    EXPECT_TRUE(h.focusInPage(3));
}

TEST(ctlTabCombo, FailuresGoToTheErrorBox)
{
    // A step with nothing registered raises one message and leaves the index at 1.
    Host empty(2, false);
    empty.selector->NextControl();
    EXPECT_EQ(empty.tp.prompts().shown().size(), 1u);
    EXPECT_TRUE(empty.tp.prompts().lastMessage().contains("NextControl"));
    EXPECT_EQ(empty.selector->CurrentIndex(), 1);

    Host h(2);
    // The missing page is item 3 and the step goes to item 2, so the error comes up even when
    // another page is chosen.
    h.selector->AddItem("Missing", "ctlNOT_THERE");
    // Cleared so that the checks below see only what the step itself raises.
    h.tp.prompts().clear();
    h.selector->NextControl();
    QApplication::processEvents();
    EXPECT_FALSE(h.tp.prompts().shown().empty());
    EXPECT_TRUE(h.tp.prompts().lastMessage().contains("VisibleCtl"));
    EXPECT_EQ(h.shownPage(), 2); // the other pages are still chosen and shown

    Host full(1);
    // Host has registered one page already, so counting from 1 brings the total to exactly
    // kMaxPages.
    for (int i = 1; i < ctlTabCombo::kMaxPages; ++i)
        full.selector->AddItem("More", "ctlPAGE_1");
    full.tp.prompts().clear();
    full.selector->AddItem("Too many", "ctlPAGE_1");
    EXPECT_EQ(full.selector->pageCount(), ctlTabCombo::kMaxPages);
    // The item over the limit is not counted as a page, yet the strip gains a tab for it.
    EXPECT_EQ(full.selector->tabs()->count(), ctlTabCombo::kMaxPages + 1);
    EXPECT_EQ(full.tp.prompts().shown().size(), 1u);
}

TEST(ctlTabCombo, DisabledSelectorTakesNoChoice)
{
    Host h;
    // One call reaches both the strip and the button that leads to the list.
    h.selector->cboCTL_Disable();
    EXPECT_FALSE(h.selector->tabs()->isEnabled());
    EXPECT_FALSE(h.selector->listButton()->isEnabled());
    h.selector->cboCTL_Enable();
    EXPECT_TRUE(h.selector->tabs()->isEnabled());
}
