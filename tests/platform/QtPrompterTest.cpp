/*
 * Checks the prompter's modal dialogs while they are open: message boxes, the input prompt and the
 * printer setup. Each prompter call blocks until its dialog closes, so a test first queues a
 * zero-delay timer, whose callback runs inside the dialog's event loop. The callback finds the
 * active modal widget, copies what it shows into locals captured by reference and closes it. The
 * checks on those locals and on the returned answer follow once the call is back.
 */
#include "platform/QtPrompter.h"

#include "platform/WindowTitle.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

TEST(QtPrompter, TheNamedDefaultButtonIsTheBoxDefault)
{
    // Both answers are tried, since a box that defaulted to the same button whatever it was told
    // would pass with one of them.
    for (const auto wanted : {Prompter::Answer::No, Prompter::Answer::Yes}) {
        QtPrompter p;
        bool isDefault = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // A failed ASSERT returns from the enclosing function, here the callback and not the
            // test; this compiles because the lambda returns void.
            ASSERT_NE(box, nullptr);
            const QAbstractButton* expected = box->button(wanted == Prompter::Answer::No ? QMessageBox::No : QMessageBox::Yes);
            isDefault = box->defaultButton() == expected;
            // Clicking the default button itself makes the returned answer check the mapping from
            // button to Answer as well.
            box->defaultButton()->click();
        });
        const auto answer = p.message("Delete?", "Tallyroll", Prompter::Icon::Question, Prompter::Buttons::YesNo, wanted);
        EXPECT_TRUE(isDefault);
        EXPECT_EQ(answer, wanted);
    }
}

TEST(QtPrompter, EscapeLeavesAYesNoQuestionUnansweredWithItsTwoButtonsShown)
{
    QtPrompter p;
    QStringList shown;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        // The box may hold a button that it hides, so only those visible within it are collected,
        // without their mnemonic '&'.
        for (QAbstractButton* b : box->buttons())
            if (b->isVisibleTo(box))
                shown << b->text().remove('&');
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(box, &escape);
    });
    const auto answer = p.message("Do you want to save the data?", "Save Data?", Prompter::Icon::Question,
                                  Prompter::Buttons::YesNo);
    // Cancel comes back although no such button is shown, so a caller can tell a dismissed
    // question from a No.
    EXPECT_EQ(answer, Prompter::Answer::Cancel) << "not No";
    EXPECT_EQ(shown, QStringList({"Yes", "No"}));
}

TEST(QtPrompter, CarriageReturnsBreakTheMessageIntoLines)
{
    QtPrompter p;
    QString shown;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shown = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    p.message("Please try again\rSelect one or more program(s)\r\nThen press OK", "Tallyroll", Prompter::Icon::Information,
              Prompter::Buttons::Ok);
    // A lone carriage return and a CR LF pair each become one line feed; the pair must not leave
    // an empty line.
    EXPECT_EQ(shown, "Please try again\nSelect one or more program(s)\nThen press OK");
}

TEST(QtPrompter, AMessageBoxIsWideEnoughForItsTitleOrCutsItAtItsEnd)
{
    // 610 characters, meant to be wider than the screen so that the title has to be cut.
    const QString tooLong = "Tallyroll " + QString(600, 'x');
    struct Case {
        QString text;
        QString title;
        // Whether the title is expected uncut.
        bool whole;
    };
    // The message texts are short, so the box has to get its width from the title.
    const Case cases[] = {
        {"Ok", "Tallyroll", true},
        {"Nothing to save", "Tallyroll", true},
        {"Cannot save now!", "Notes for School District ADA \\ FY 2003-04 \\ P-2", true},
        {"Saved", tooLong, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        QtPrompter p;
        QString title;
        int width = 0;
        int screenWidth = 0;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            title = box->windowTitle();
            width = box->width();
            // The width limit is the available area of the screen the box is on, read while the
            // box still exists.
            screenWidth = box->screen()->availableGeometry().width();
            box->button(QMessageBox::Ok)->click();
        });
        p.message(c.text, c.title, Prompter::Icon::Information, Prompter::Buttons::Ok);
        if (c.whole) {
            EXPECT_EQ(title, c.title);
        } else {
            EXPECT_TRUE(title.startsWith("Tallyroll xxx")) << title.toStdString();
            // A cut title keeps its beginning and ends in the ellipsis character U+2026.
            EXPECT_TRUE(title.endsWith(QChar(0x2026))) << title.toStdString();
        }
        // The width is measured against the title as shown, so for a cut title it need only hold
        // the shortened text.
        EXPECT_GE(width, WindowTitle::widthFor(title, QGuiApplication::primaryScreen()));
        EXPECT_LE(width, screenWidth);
    }
}

// A message box and an input prompt with a long title are widened for it and
// stand centred over the window that asked.
TEST(QtPrompter, BoxesAndPromptsAreWideEnoughForTheirTitleAndCentredOverTheirOpener)
{
    QWidget opener;
    opener.setGeometry(40, 60, 1000, 700);
    opener.show();
    const QString title = "Notes for School District ADA \\ FY 2003-04 \\ P-2 \\ Marrow County \\ Alder Elementary";
    for (const bool input : {false, true}) {
        SCOPED_TRACE(input ? "input prompt" : "message box");
        // The prompter calls name no parent, so the opener is made the active window again before
        // each round.
        QApplication::setActiveWindow(&opener);
        QtPrompter p;
        QString shownTitle;
        int width = 0;
        QPoint centre;
        QTimer::singleShot(0, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr);
            shownTitle = dialog->windowTitle();
            width = dialog->width();
            centre = dialog->frameGeometry().center();
            // The input prompt is given a text and accepted, and that text must be what input()
            // returns; the other round can only be a message box, hence the plain cast below.
            if (auto* prompt = qobject_cast<QInputDialog*>(dialog)) {
                prompt->setTextValue("Dana");
                prompt->accept();
            } else {
                static_cast<QMessageBox*>(dialog)->button(QMessageBox::Ok)->click();
            }
        });
        if (input)
            EXPECT_EQ(p.input("Enter the contact name", title, ""), "Dana");
        else
            p.message("Saved", title, Prompter::Icon::Information, Prompter::Buttons::Ok);
        EXPECT_EQ(shownTitle, title);
        EXPECT_GE(width, WindowTitle::widthFor(title, QGuiApplication::primaryScreen()));
        const QPoint offset = centre - opener.frameGeometry().center();
        // The horizontal and vertical distances together may be 4 pixels, which leaves room for
        // rounding: 2 and 2 pass, 3 and 2 do not.
        EXPECT_LE(offset.manhattanLength(), 4) << offset.x() << "," << offset.y();
    }
}

TEST(QtPrompter, PrinterSetupIsTitledAndAcceptsWithOkNotPrint)
{
    QtPrompter p;
    QStringList captions;
    QString title;
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        // The buttons of every button box in the dialog are gathered, wherever it is nested.
        for (auto* buttons : dialog->findChildren<QDialogButtonBox*>())
            for (QAbstractButton* b : buttons->buttons())
                captions << b->text();
        // Rejecting the dialog is what makes printerSetup return false below.
        static_cast<QDialog*>(dialog)->reject();
    });
    QPrinter printer;
    EXPECT_FALSE(p.printerSetup(printer));
    EXPECT_EQ(title, "Printer Setup");
    EXPECT_TRUE(captions.contains("OK")) << captions.join('|').toStdString();
    // The captions keep their mnemonics here, so both spellings of Print are ruled out.
    EXPECT_FALSE(captions.contains("&Print") || captions.contains("Print")) << captions.join('|').toStdString();
}

} // namespace
