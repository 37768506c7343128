#include "platform/QtPrompter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

TEST(QtPrompter, TheNamedDefaultButtonIsTheBoxDefault)
{
    for (const auto wanted : {Prompter::Answer::No, Prompter::Answer::Yes}) {
        QtPrompter p;
        bool isDefault = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            const QAbstractButton* expected = box->button(wanted == Prompter::Answer::No ? QMessageBox::No : QMessageBox::Yes);
            isDefault = box->defaultButton() == expected;
            box->defaultButton()->click();
        });
        const auto answer = p.message("Delete?", "Tallyroll", Prompter::Icon::Question, Prompter::Buttons::YesNo, wanted);
        EXPECT_TRUE(isDefault);
        EXPECT_EQ(answer, wanted);
    }
}

} // namespace
