/*
 * Drives the menu handlers that open the import, export, upload, batch and calculation tools, with
 * recording lambdas in place of the real tool windows. The constructor brings the window to a
 * selected second district; a test then installs its tools in mainWindowServices(), calls a
 * handler and compares what the tool saw while open with the state the handler left behind. A
 * shared table of handlers lets the county check and the missing-tool case run over the same seven
 * entries. The remaining tests cover what differs between handlers: disabling the window, hiding
 * menu items, reloading and restoring the position.
 */
#include "MainWindowFixture.h"

#include "mainwindow/ToolHandlers.h"

#include <functional>

namespace {
const char* const kCountyMessage = "Keep your Highlighted County to Logon County and try again.";
// Menu items that the import and export tests expect to find hidden after the handler ran.
const QStringList kNeverOffered{"mnuSelpaReports", "mnuCertSELPA", "mnuSELPACalc", "mnuBatchProcess"};

// A county-office user with the district list open and the second district
// selected by its row selector, which activates its entry screens.
class ToolHandlersTest : public MainWindowFixture {
protected:
    ToolHandlersTest()
    {
        logon(2, 10413);
        gGlobal().UserGroup = 3;
        model.Form_Load();
        // Column -1 stands for the row selector and rows count from 0, so this presses the second
        // district. The press, the move and the click follow each other as they would for a user,
        // and the click relies on the row being current.
        model.selection.dgLEA_MouseDown(1, -1);
        model.leas.moveLEA(1);
        model.selection.dgLEA_Click();
        // The pause and the wait message are replaced by records, so tests run without delay and
        // can check how often and with which text they were called.
        mainWindowServices().timeProcess = [this] { ++pauses; };
        mainWindowServices().showWaitMsg = [this](const QString& t) { waits << t; };
    }
    // Every tool window records what it saw when it was shown.
    void installTools()
    {
        auto& s = mainWindowServices();
        // For tools that take the global parameters. Besides its name, the tool keeps the address
        // it was handed, so a test can tell the model's own GParam from a copy, and notes whether
        // the main window was enabled at that moment. The name is captured as a pointer, which is
        // fine for the string literals passed below.
        auto noteParam = [this](const char* name) {
            return [this, name](clsGlobalParam& p) {
                opened << name;
                handed = &p;
                enabledWhileOpen = model.controls.windowEnabled;
            };
        };
        auto note = [this](const char* name) {
            return [this, name] {
                opened << name;
                enabledWhileOpen = model.controls.windowEnabled;
            };
        };
        s.importCertified = noteParam("import");
        s.exportCertified = noteParam("export");
        s.fundingModel = noteParam("funding");
        s.importAscii = note("ascii");
        s.upload = note("upload");
        s.batch = note("batch");
        s.ab602 = note("ab602");
    }
    // Makes the four items visible first, so that finding them hidden later proves the handler did
    // it and not the initial load.
    void hideNothing()
    {
        for (const QString& item : kNeverOffered)
            model.menu.show(item);
    }
    void expectNeverOfferedHidden()
    {
        for (const QString& item : kNeverOffered)
            EXPECT_FALSE(model.menu.visible(item)) << item.toStdString();
    }
    // Reads the row the recordset stands on, so it shows where a handler left the highlighted LEA.
    // It needs a current row.
    QString currentDistrict() { return model.leas.rsDist->value("DISTRICT_ID").toString(); }

    ToolHandlers tools{model};
    QStringList opened;
    QStringList waits;
    clsGlobalParam* handed = nullptr;
    // Starts as true, so a false can only come from a tool that really ran while the window was
    // disabled.
    bool enabledWhileOpen = true;
    int pauses = 0;
};

// One row of the handler table: the label for traces, the call, the name the recording tool notes,
// and whether a highlighted LEA outside the logon county must stop the handler.
struct Handler {
    const char* name;
    std::function<void(ToolHandlers&)> run;
    const char* tool;
    bool countyChecked;
};

const std::vector<Handler>& handlers()
{
    static const std::vector<Handler> table{
        {"import certified", [](ToolHandlers& t) { t.mnuNew_ImportCertified_Click(); }, "import", false},
        {"import ascii", [](ToolHandlers& t) { t.mnuNew_ImportASCII_Click(); }, "ascii", true},
        {"export certified", [](ToolHandlers& t) { t.mnuNew_ExportCertified_Click(); }, "export", false},
        {"upload", [](ToolHandlers& t) { t.mnuUploadCertifiedData_Click(); }, "upload", false},
        {"batch", [](ToolHandlers& t) { t.mnuBatchProcess_Click(); }, "batch", true},
        {"funding model", [](ToolHandlers& t) { t.mnuSchoolFundingModel_Click(); }, "funding", false},
        {"ab 602", [](ToolHandlers& t) { t.AB602_Click(); }, "ab602", true},
    };
    return table;
}

TEST_F(ToolHandlersTest, HighlightedLeaOfAnotherCountyStopsOnlyTheCountyCheckedTools)
{
    installTools();
    for (const Handler& h : handlers()) {
        SCOPED_TRACE(h.name);
        opened.clear();
        program.prompts().clear();
        // Set again on each pass, after the previous handler may have reloaded the lists, so every
        // handler starts with a county that differs from the logon county.
        gGlobal().CountyID = 36;
        h.run(tools);
        if (h.countyChecked) {
            EXPECT_TRUE(opened.isEmpty());
            // Asserted rather than expected because back() below needs an entry.
            ASSERT_EQ(program.prompts().shown().size(), 1u);
            EXPECT_EQ(program.prompts().lastMessage(), kCountyMessage);
            EXPECT_EQ(program.prompts().shown().back().icon, Prompter::Icon::Critical);
            EXPECT_EQ(program.prompts().shown().back().title, "Tallyroll");
        } else {
            // The handler still opens its own tool exactly once, and the county message is not
            // among the prompts.
            EXPECT_EQ(opened, QStringList{h.tool});
            EXPECT_TRUE(program.prompts().messages().filter(kCountyMessage).isEmpty());
        }
    }
}

TEST_F(ToolHandlersTest, ToolNotBuiltYetIsReportedAfterItsChecksAndChangesNothing)
{
    // No tool is installed here, so every handler must end in the one "not available" prompt.
    // Window, forms grid, menu and LEA position are compared afterwards to show that a handler
    // finds the tool missing before it disables, hides or reloads anything.
    for (const Handler& h : handlers()) {
        SCOPED_TRACE(h.name);
        program.prompts().clear();
        hideNothing();
        const int leaPosition = model.leas.rsDist->AbsolutePosition();
        h.run(tools);
        ASSERT_EQ(program.prompts().shown().size(), 1u);
        EXPECT_TRUE(program.prompts().lastMessage().endsWith("is not available in this version."));
        EXPECT_TRUE(model.controls.windowEnabled);
        EXPECT_TRUE(model.controls.formsGridEnabled);
        EXPECT_TRUE(model.menu.visible("mnuSELPACalc"));
        EXPECT_EQ(model.leas.rsDist->AbsolutePosition(), leaPosition);
    }
    // With both a foreign county and no tool, only the county message appears, which fixes the
    // order: county check first, then the look for the tool.
    gGlobal().CountyID = 36;
    program.prompts().clear();
    tools.mnuBatchProcess_Click();
    EXPECT_EQ(program.prompts().messages(), QStringList{kCountyMessage});
}

TEST_F(ToolHandlersTest, CertifiedImportReloadsOnTheFirstRowsAndLeavesTheFormsToBeActivated)
{
    installTools();
    hideNothing();
    tools.mnuNew_ImportCertified_Click();
    EXPECT_EQ(opened, QStringList{"import"});
    // Same address, so the tool works on the model's parameters directly and its changes are seen
    // there.
    EXPECT_EQ(handed, &model.GParam);
    EXPECT_FALSE(enabledWhileOpen);
    // Recordset positions count from 1, so row 1 of moveLEA is position 2.
    EXPECT_EQ(model.leas.SavedLEAPosition, 2); // saved before the window opened
    // The reload ends on the first district, not on the saved one, unlike the text import below.
    EXPECT_EQ(currentDistrict(), "100");
    EXPECT_EQ(model.forms.rsForm->AbsolutePosition(), 1);
    EXPECT_TRUE(model.controls.windowEnabled);
    // Disabled because no LEA is activated after the reload; the user has to select one again
    // before using its forms.
    EXPECT_FALSE(model.controls.formsGridEnabled);
    EXPECT_FALSE(model.controls.selectionEnabled[0]);
    EXPECT_FALSE(model.controls.selectionEnabled[1]);
    EXPECT_TRUE(waits.contains("Please wait..."));
    // The last call passes an empty text, which takes the wait message away again.
    EXPECT_TRUE(waits.back().isEmpty());
    expectNeverOfferedHidden();
}

TEST_F(ToolHandlersTest, TextImportPutsTheHighlightedLeaBack)
{
    installTools();
    hideNothing();
    tools.mnuNew_ImportASCII_Click();
    EXPECT_EQ(opened, QStringList{"ascii"});
    EXPECT_FALSE(enabledWhileOpen);
    // District 200 was highlighted before the import, and the handler returns to it after the
    // reload.
    EXPECT_EQ(currentDistrict(), "200");
    EXPECT_TRUE(model.controls.windowEnabled);
    EXPECT_TRUE(model.controls.formsGridEnabled) << "the highlighted LEA is still selected";
    EXPECT_TRUE(model.controls.selectionEnabled[0]);
    expectNeverOfferedHidden();
}

TEST_F(ToolHandlersTest, TextImportThatEmptiesTheFormsGridEndsWithTheLeaGridPositioned)
{
    // This import removes all form status rows, so the reload meets an empty forms grid. The
    // handler must still get through to restoring the LEA and enabling the window.
    mainWindowServices().importAscii = [this] { program.db().execute("DELETE FROM LEA_FORMS_STATUS"); };
    tools.mnuNew_ImportASCII_Click();
    EXPECT_EQ(model.forms.formRows(), 0);
    EXPECT_EQ(currentDistrict(), "200");
    EXPECT_TRUE(model.controls.windowEnabled);
}

TEST_F(ToolHandlersTest, ExportHidesTheFourItemsAndLeavesTheWindowAsItWas)
{
    installTools();
    hideNothing();
    tools.mnuNew_ExportCertified_Click();
    EXPECT_EQ(handed, &model.GParam);
    // Unlike the imports, the export does not disable the main window while its tool is open.
    EXPECT_TRUE(enabledWhileOpen);
    EXPECT_TRUE(model.controls.windowEnabled);
    EXPECT_TRUE(model.controls.formsGridEnabled);
    expectNeverOfferedHidden();
}

TEST_F(ToolHandlersTest, FundingModelPausesEnablesAndReloadsWithoutTheWaitMessage)
{
    installTools();
    // Replaces the recording tool with one that changes both the parameters and the database. The
    // name in GParam shows that the change through the reference survives the handler, and the
    // renamed district shows that the list was read again from the database.
    mainWindowServices().fundingModel = [this](clsGlobalParam& p) {
        enabledWhileOpen = model.controls.windowEnabled;
        p.DistrictName = "Changed by the tool";
        program.db().execute("UPDATE TKM_LEAS SET SCHOOL_DISTRICT_NAME = 'Birch Renamed' WHERE SCHOOL_DISTRICT_ID = 200");
    };
    tools.mnuSchoolFundingModel_Click();
    EXPECT_FALSE(enabledWhileOpen);
    // Counted by the timeProcess hook of the constructor: one pause for one click.
    EXPECT_EQ(pauses, 1);
    EXPECT_TRUE(model.controls.windowEnabled);
    EXPECT_EQ(model.GParam.DistrictName, "Changed by the tool");
    EXPECT_FALSE(waits.contains("Please wait..."));
    Recordset copy = *model.leas.rsDist;
    QStringList names;
    copy.forEachRow([&](Recordset& r) { names << r.value("DISTRICT_NAME").toString(); });
    EXPECT_TRUE(names.contains("Birch Renamed"));
}

TEST_F(ToolHandlersTest, ItemsWithoutActionAreKnown)
{
    // The question is asked by menu item name and needs no ToolHandlers object. AB602 and
    // mnuAttendanceStatus serve as the counterexamples.
    for (const char* item : {"mnu_NPSLCIEstimate", "mnuSNFEstimate", "mnu_InfantEntitlement", "mnuECPCalc",
                             "mnuRevenueStatus", "mnuSelpaStatus"})
        EXPECT_TRUE(ToolHandlers::withoutAction(item)) << item;
    EXPECT_FALSE(ToolHandlers::withoutAction("mnuAttendanceStatus"));
    EXPECT_FALSE(ToolHandlers::withoutAction("AB602"));
}
}
