/*
 * Runs ReadSettings and SaveSettings against a settings file in a temporary folder and checks the
 * period, the base path and the file's permissions. The fixture swaps in a ScriptedPrompter, so
 * warnings are recorded instead of shown, and resets the global parameters and the period text.
 * The stored wording of the period travels through periodSettingText(), from reading to saving.
 */
#include "app/Settings.h"
#include "app/clsGlobalParam.h"
#include "platform/ScriptedPrompter.h"
#include "platform/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SettingsStore::useFile(dir_.path() + "/settings.ini");
        auto p = std::make_unique<ScriptedPrompter>();
        // Ownership moves to installPrompter on the next line, so this plain pointer is kept for
        // looking at the prompts. It is valid until TearDown puts the previous prompter back.
        prompts_ = p.get();
        previous_ = installPrompter(std::move(p));
        gGlobal() = clsGlobalParam();
        periodSettingText().clear();
    }
    void TearDown() override
    {
        installPrompter(std::move(previous_));
        SettingsStore::useFile({});
    }

    QTemporaryDir dir_;
    ScriptedPrompter* prompts_ = nullptr;
    std::unique_ptr<Prompter> previous_;
};

TEST_F(SettingsTest, PeriodValuesReadAndStoreBackUnchanged)
{
    struct Case { std::optional<QString> stored; int period; QString text; QString storedAgain; };
    // An absent and an empty setting both mean period 1 and are saved as 1. PY_P2 and 2 both mean
    // period 2, but each is written back in its own spelling.
    const Case cases[] = {
        {std::nullopt, 1, "P-1", "1"},
        {QString(""), 1, "P-1", "1"},
        {QString("PY_P2"), 2, "P-2", "PY_P2"},
        {QString("PY_ANNUAL"), 3, "Annual", "PY_ANNUAL"},
        {QString("3"), 3, "Annual", "3"},
        {QString("2"), 2, "P-2", "2"},
    };
    for (const auto& c : cases) {
        // Clears the value of the previous case, so that the absent case really finds nothing.
        SettingsStore::remove("Period");
        if (c.stored)
            SettingsStore::set("Period", *c.stored);
        gGlobal() = clsGlobalParam();
        ReadSettings();
        EXPECT_EQ(gGlobal().ReportPeriod, c.period) << c.stored.value_or("<absent>").toStdString();
        EXPECT_EQ(getPeriodText(), c.text);
        EXPECT_EQ(periodSettingText(), c.stored.value_or(QString()));
        SaveSettings();
        EXPECT_EQ(SettingsStore::get("Period"), c.storedAgain);
    }
}

TEST_F(SettingsTest, StoredPeriodThatNamesNoPeriodIsReportedAndPeriodOneUsed)
{
    // 0 and 4 lie just outside the valid 1 to 3, and the leading blank in " 2" is not trimmed
    // away. Each value gives exactly one warning, and saving replaces it with 1.
    for (const QString stored : {"999", "0", "-1", "P9", "PY_OTHER", " 2", "4"}) {
        SettingsStore::set("Period", stored);
        gGlobal() = clsGlobalParam();
        prompts_->clear();
        ReadSettings();
        EXPECT_EQ(gGlobal().ReportPeriod, 1) << stored.toStdString();
        EXPECT_EQ(periodSettingText(), "1") << stored.toStdString();
        ASSERT_EQ(prompts_->shown().size(), 1u) << stored.toStdString();
        EXPECT_EQ(prompts_->shown()[0].icon, Prompter::Icon::Warning);
        EXPECT_TRUE(prompts_->lastMessage().startsWith("The stored period \"" + stored + "\" is not a period"));
        SaveSettings();
        EXPECT_EQ(SettingsStore::get("Period"), "1");
    }
}

TEST_F(SettingsTest, EmptyBasePathGetsTheDefaultAndIsStored)
{
    // The settings file is new, so no base path is stored yet; the default is written back during
    // the read.
    ReadSettings();
    const QString expected = QDir::homePath() + "/VKW-TKM/FY2003";
    EXPECT_EQ(gGlobal().BasePath, expected);
    EXPECT_EQ(SettingsStore::get("BasePath"), expected);

    SettingsStore::set("BasePath", "/opt/tallyroll");
    ReadSettings();
    EXPECT_EQ(gGlobal().BasePath, "/opt/tallyroll");
}

TEST_F(SettingsTest, SettingsFileIsReadableByItsOwnerOnly)
{
    // Storing a value first makes sure there is a file whose permissions can be read.
    SettingsStore::set("BasePath", "/x");
    const auto perms = QFile::permissions(SettingsStore::filePath());
    EXPECT_TRUE(perms & QFile::ReadOwner);
    EXPECT_FALSE(perms & (QFile::ReadGroup | QFile::ReadOther));
}

} // namespace
