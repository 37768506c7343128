/*
 * Drives a real frmBatch from a test: logon fills the global parameters, open builds and shows a
 * window on them, and the helpers find its widgets by object name. The hooks given to the window
 * lead back into the fixture, which collects the steps, batch types, tax texts and logs of a run.
 * These lists are not emptied by open, so a test that runs twice clears them itself.
 */
#pragma once

#include "app/clsGlobalParam.h"
#include "batch/BaseRevenueArgs.h"
#include "batch/frmBatch.h"
#include "data/Database.h"
#include "support/TestProgram.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

// The batch window offscreen on the demo database, logged on as a user of
// a group, with the table preparation (done or only recorded) and the status log recorded.
class BatchWindowFixture : public ::testing::Test {
protected:
    // Sets the logon fields and the current ones alike, as for a user who works in his own
    // district or school.
    void logon(int group, int district, int school = 0, int period = 2, int county = 41)
    {
        clsGlobalParam& g = gGlobal();
        g.LogonUserGroup = g.UserGroup = group;
        g.CountyID = g.lnglogonCounty = county;
        g.DistrictID = g.lnglogonDistrict = district;
        g.SchoolId = g.lnglogonSchool = school;
        g.ReportYear = 2003;
        g.ReportPeriod = period;
    }
    frmBatch& open()
    {
        BatchRun::Hooks hooks;
        // Pending events are handled before atYield, which then acts in the middle of the run and
        // can press Abort or close the window.
        hooks.yield = [this] {
            QApplication::processEvents();
            if (atYield)
                atYield(*window);
        };
        hooks.baseRevenue = [this](BatchRun& run, const BaseRevenueArgs& args) {
            // Recorded before the preparation, so a step that fails there is still in calls.
            calls.push_back(args);
            batchTypes << run.batchTypeText();
            taxTexts << run.localPropertyTaxText();
            if (prepareForReal)
                run.prepare(args);
        };
        hooks.showLog = [this](const QString& text) { logs << text; };
        window = std::make_unique<frmBatch>(program.db(), gGlobal(), hooks);
        window->show();
        QApplication::setActiveWindow(window.get());
        return *window;
    }
    template <typename W = QWidget> W* child(const char* name) { return window->findChild<W*>(QString::fromLatin1(name)); }
    QPushButton* buttonOf(const char* name) { return child<QPushButton>(name); }
    QString text(const char* label) { return child<QLabel>(label)->text(); }
    void choose(const QString& type)
    {
        auto* combo = child<QComboBox>("cboBatch");
        combo->setCurrentIndex(combo->findText(type));
    }
    ScriptedPrompter& prompts() { return program.prompts(); }

    TestProgram program;
    // Declared after program, so it is destroyed first, while the database it was given still
    // exists.
    std::unique_ptr<frmBatch> window;
    std::vector<BaseRevenueArgs> calls;
    QStringList batchTypes;
    QStringList taxTexts;
    QStringList logs;
    std::function<void(frmBatch&)> atYield;
    // Each recorded step is also prepared by the table preparation.
    bool prepareForReal = false;
};
