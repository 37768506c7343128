/*
 * Drives the modal print choice window by keyboard and checks the number it returns, the messages
 * it raises and whether its Close button shows. chooseWith queues a callback and then blocks in
 * choose; the callback finds the open window and works its controls through pick and press. In the
 * results 999 means that no option was chosen, optBG gives 1 and optADA gives 2.
 */
#include "support/TestProgram.h"

#include "screens/att_cs_bg_coe/frmCharterBlockGrantPrint.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {
// Runs the choice window modally and drives it with keys once it shows.
int chooseWith(bool withClose, const std::function<void(frmCharterBlockGrantPrint&)>& keys)
{
    // Queued before choose blocks, so it runs in the window's own event loop; the captured
    // reference stays valid because this function is still waiting there.
    QTimer::singleShot(0, [&] {
        auto* w = qobject_cast<frmCharterBlockGrantPrint*>(QApplication::activeModalWidget());
        ASSERT_NE(w, nullptr);
        keys(*w);
        // Keys that leave the window open, such as Print without a choice, would keep choose from
        // returning, so the window is rejected here.
        if (w->isVisible())
            w->reject();
    });
    return frmCharterBlockGrantPrint::choose(withClose);
}

// A key pressed and released on the widget, as the keyboard delivers it.
void keyClick(QWidget* w, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
}

template <typename T> T* child(QWidget& w, const char* name)
{
    return w.findChild<T*>(QString::fromLatin1(name));
}

void pick(frmCharterBlockGrantPrint& w, const char* option)
{
    // Space selects a focused radio button as it pushes a focused button, so no mouse event is
    // needed.
    child<QRadioButton>(w, option)->setFocus();
    keyClick(child<QRadioButton>(w, option), Qt::Key_Space);
}

void press(frmCharterBlockGrantPrint& w, const char* button)
{
    child<QPushButton>(w, button)->setFocus();
    keyClick(child<QPushButton>(w, button), Qt::Key_Space);
}
} // namespace

TEST(CharterBlockGrantPrintChoice, AnswersByTheOptionsAndTheButtons)
{
    TestProgram program(TestProgram::Data::SchemaOnly);
    struct Case {
        const char* name;
        bool withClose;
        std::function<void(frmCharterBlockGrantPrint&)> keys;
        int choice;
        QStringList messages;
    };
    const Case cases[] = {
        {"Print without a choice asks and stays open", true, [](auto& w) { press(w, "cmdView"); }, 999,
         {"Please make a selection"}},
        {"the last option counts", true,
         [](auto& w) {
             pick(w, "optADA");
             pick(w, "optBG");
             press(w, "cmdView");
         },
         1, {}},
        {"Close without a choice", true, [](auto& w) { press(w, "cmdClose"); }, 999, {}},
        {"Close keeps the option", true,
         [](auto& w) {
             pick(w, "optADA");
             press(w, "cmdClose");
         },
         2, {}},
        {"Escape without a choice", false, [](auto& w) { keyClick(&w, Qt::Key_Escape); }, 999, {}},
        {"Enter prints the option", false,
         [](auto& w) {
             pick(w, "optADA");
             // Return goes to the Print button although the option was used last.
             keyClick(child<QPushButton>(w, "cmdView"), Qt::Key_Return);
         },
         2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One program serves all rows, so messages of the row before must be dropped first.
        program.prompts().clear();
        bool closeShown = true;
        const int choice = chooseWith(c.withClose, [&](frmCharterBlockGrantPrint& w) {
            // Visibility has to be read before the keys run, since they may close the window and
            // hide its children with it.
            closeShown = child<QPushButton>(w, "cmdClose")->isVisible();
            c.keys(w);
        });
        EXPECT_EQ(choice, c.choice);
        EXPECT_EQ(closeShown, c.withClose);
        EXPECT_EQ(program.prompts().messages(), c.messages);
    }
}

// scripts/screenshots.sh asks for a picture of the choice as the entry screen shows it.
TEST(CharterBlockGrantPrintChoice, Picture)
{
    const QString folder = qEnvironmentVariable("TALLYROLL_SCREENSHOTS");
    // Without the folder variable the test counts as skipped, not as failed.
    if (folder.isEmpty())
        GTEST_SKIP() << "pictures are taken by scripts/screenshots.sh";
    TestProgram program(TestProgram::Data::SchemaOnly);
    bool saved = false;
    chooseWith(true, [&](frmCharterBlockGrantPrint& w) {
        pick(w, "optADA");
        // Pending events are handled first, so the picture shows the window with the option taken.
        QApplication::processEvents();
        saved = w.grab().save(folder + "/block-grant-print-choice.png");
    });
    EXPECT_TRUE(saved);
}
