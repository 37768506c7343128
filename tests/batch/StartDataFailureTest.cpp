#include "BatchWindowFixture.h"

#include "platform/NumericBox.h"
#include "support/DataFailures.h"
#include "support/TablesChecksum.h"

// Start as Tamsin Valley's district user while the database cannot be
// written: the failure is told in the entry screens' sentence, nothing is
// cleared, and the window goes back to idle with its tax amounts.
namespace {

class StartDataFailure : public BatchWindowFixture {
protected:
    void expectToldAndNothingCleared(const char* reason)
    {
        logon(3, 69005);
        open();
        const QByteArray before = tablesChecksum(program.db());
        prompts().clear();
        buttonOf("cmdStart")->click();
        ASSERT_EQ(prompts().shown().size(), 1u) << prompts().messages().join(" | ").toStdString();
        const auto& told = prompts().shown().back();
        EXPECT_TRUE(told.text.startsWith("The data could not be calculated:\n")) << told.text.toStdString();
        EXPECT_TRUE(told.text.contains(reason)) << told.text.toStdString();
        EXPECT_EQ(told.icon, Prompter::Icon::Warning);
        EXPECT_EQ(told.buttons, Prompter::Buttons::Ok);
        EXPECT_TRUE(calls.empty() && logs.isEmpty());
        EXPECT_TRUE(buttonOf("cmdStart")->isEnabled() && !buttonOf("cmdAbort")->isEnabled());
        EXPECT_EQ(child<NumericBox>("txtLocRev")->value(), 2876500);
        window.reset();
        EXPECT_EQ(tablesChecksum(program.db()), before);
    }
};

} // namespace

TEST_F(StartDataFailure, ALockedDatabase)
{
    const WriteLock lock(program);
    expectToldAndNothingCleared("locked");
}

TEST_F(StartDataFailure, AFullDataDisk)
{
    const FullDataDisk disk(program);
    if (!disk.ready())
        GTEST_SKIP() << "no right to mount a file system here";
    expectToldAndNothingCleared("full");
}
