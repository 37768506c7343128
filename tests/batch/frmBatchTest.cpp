/*
 * Works the batch window as a user would and checks labels, buttons, prompts and tables. A test
 * logs on, opens the window, queues the answers to coming prompts and clicks; whatever must happen
 * during a run goes into atYield, because the click on Start returns only when the run is over.
 * The table preparation is only recorded here, so the runs are judged by the steps they call and
 * by the log shown at the end. idle() states how the buttons must stand whenever no run is going
 * on.
 */
#include "BatchWindowFixture.h"

#include "data/clsDataAccess.h"
#include "framework/CertKeys.h"
#include "platform/NumericBox.h"
#include "support/TablesChecksum.h"
#include "support/TypedKeys.h"

#include <QGroupBox>

// The batch window by clicks and keys: the types of each group, the tax
// boxes, Start's checks, a run with Abort and close, and Delete.
namespace {

class BatchWindow : public BatchWindowFixture {
protected:
    NumericBox* box(const char* name) { return child<NumericBox>(name); }
    QStringList types()
    {
        QStringList out;
        auto* combo = child<QComboBox>("cboBatch");
        for (int i = 0; i < combo->count(); ++i)
            out << combo->itemText(i);
        return out;
    }
    // The window is tall enough to show the whole tax frame, or too short to show any of it.
    bool taxFrameShown()
    {
        auto* frame = child<QGroupBox>("Frame2");
        // QRect::bottom() is the top plus the height minus 1, so a frame at 100 with height 50 has
        // bottom 149 and just fits a window of height 150. A frame cut by the window's edge fails
        // here.
        EXPECT_TRUE(frame->geometry().bottom() < window->height() || frame->y() >= window->height());
        return frame->geometry().bottom() < window->height();
    }
    // Everything can be used except Abort, which has no run to stop.
    bool idle()
    {
        return buttonOf("cmdStart")->isEnabled() && buttonOf("cmdClose")->isEnabled() &&
               buttonOf("cmdDelete")->isEnabled() && !buttonOf("cmdAbort")->isEnabled() &&
               child<QGroupBox>("Frame1")->isEnabled();
    }
};

// These must equal the texts in the combo box, since choose() finds a type by its text.
const QString kCounty = "County Revenue Limit";
const QString kDistrict = "District Revenue Limit";
const QString kCharter = "Charter Revenue Limit";

} // namespace

TEST_F(BatchWindow, EachGroupGetsItsTypesAndADistrictUserItsLocalRevenue)
{
    // The null MiscFund must show as 0 in its box, like an amount that has no row at all.
    program.db().execute("INSERT INTO DistLoRev (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                         "LoPropTax, MiscFund) VALUES (2003, 2, 41, 68858, 0, 2450000, NULL)");
    struct Case {
        int group;
        int district;
        QStringList types;
        bool tax;
        double locRev;
    };
    // District 68841 shows that the tax frame depends on the user group and not on a stored row:
    // it is enabled there with an amount of 0. Group 5 has no types, so its combo box has no
    // current entry and the index is -1.
    const Case cases[] = {
        {2, 10413, {kCounty, kDistrict, kCharter}, false, 0},
        {3, 68858, {kDistrict, kCharter}, true, 2450000},
        {3, 68841, {kDistrict, kCharter}, true, 0},
        {4, 69005, {kCharter}, false, 0},
        {5, 69005, {}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "group " << c.group << " district " << c.district);
        logon(c.group, c.district);
        open();
        EXPECT_EQ(window->windowTitle(), "Calculate Revenue Limit ");
        EXPECT_EQ(types(), c.types);
        EXPECT_EQ(child<QComboBox>("cboBatch")->currentIndex(), c.types.isEmpty() ? -1 : 0);
        EXPECT_EQ(buttonOf("cmdTax")->isEnabled(), c.tax);
        EXPECT_EQ(child<QGroupBox>("Frame2")->isEnabled(), c.tax);
        EXPECT_EQ(box("txtLocRev")->value(), c.locRev);
        EXPECT_EQ(box("txtMisc")->value(), 0);
        EXPECT_FALSE(taxFrameShown());
        EXPECT_TRUE(idle());
        window.reset();
    }
}

TEST_F(BatchWindow, TheTaxParametersShowForADistrictUserWithTheDistrictType)
{
    for (int period : {2, 3}) {
        SCOPED_TRACE(period);
        logon(3, 68858, 0, period);
        open();
        buttonOf("cmdTax")->click();
        EXPECT_TRUE(taxFrameShown());
        // The misc box can be used in period 3 only, and the Return key below follows from that:
        // in period 2 it passes over the disabled box.
        EXPECT_EQ(box("txtMisc")->isEnabled(), period == 3);
        EXPECT_TRUE(box("txtLocRev")->hasFocus());
        TypedKeys::key(box("txtLocRev"), Qt::Key_Return, {}, "\r");
        QApplication::processEvents();
        EXPECT_TRUE((period == 3 ? box("txtMisc") : box("txtTotCharter"))->hasFocus());
        box("txtTotCharter")->setFocus();
        // From the last box Return goes back to the first.
        TypedKeys::key(box("txtTotCharter"), Qt::Key_Return, {}, "\r");
        EXPECT_TRUE(box("txtLocRev")->hasFocus());
        // The charter type hides the frame and disables it.
        choose(kCharter);
        EXPECT_FALSE(taxFrameShown());
        EXPECT_FALSE(buttonOf("cmdTax")->isEnabled());
        EXPECT_FALSE(child<QGroupBox>("Frame2")->isEnabled());
        window.reset();
    }
}

namespace {
// Replaces the tax rows of the year and period 2 by those of the given types in the county.
std::function<void(Database&)> taxRows(int county, std::initializer_list<int> types)
{
    // The types are copied into a vector because the array behind an initializer_list ends with
    // the call, while the returned function runs later.
    return [county, types = std::vector<int>(types)](Database& db) {
        db.execute("DELETE FROM tax");
        // The district number is made from the type, so two types give rows with different keys:
        // type 0 goes to 60000 and type 1 to 60001.
        for (int type : types)
            db.execute("INSERT INTO tax (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, TAXTYPE, "
                       "LocalPropertyTax) VALUES (2003, 2, ?, ?, 0, ?, 1000)",
                       {county, 60000 + type, type});
    };
}

// Keeps only the pointer, so the statement must be a string that lives until the function has run,
// such as a literal.
std::function<void(Database&)> sql(const char* statement)
{
    return [statement](Database& db) { db.execute(QString::fromLatin1(statement)); };
}
} // namespace

TEST_F(BatchWindow, StartChecksItsInputsByTypeAndGroup)
{
    struct Case {
        const char* name;
        int group;
        int district;
        int school;
        int county;
        QString type;
        std::function<void(Database&)> setup;
        // Queued before the click on Start and used in order by the prompts it raises.
        std::vector<Prompter::Answer> answers;
        QString message; // the last message shown, empty for none
        bool ran;
        bool taxEnabled; // "&Tax param" after a refusal
    };
    const QString noSelection = "There were no selections made in the Small School Funding Model.  \r\n"
                                "If you have necessary small schools that should be funded using the small school "
                                "funding model, please make appropriate selections in the Small School Funding Model "
                                "located in the Tools menu. \r\nClick Yes to Continue Processing or No to Exit Processing";
    // Gives all the small school rows the same funding model, which brings up the question about
    // missing selections.
    const auto noModel = sql("UPDATE BRL_SD_NSHS_ADA SET FundingModel = 1");
    // In the tax rows type 0 stands for the county and type 1 for the districts, as the messages
    // show. The two small school cases fix the order of the checks: No ends Start at the question,
    // and only after Yes is the empty box reported.
    const Case cases[] = {
        {"no type for a SELPA user", 5, 69005, 0, 41, "", {}, {}, "Please select a Batch process type!", false, false},
        {"a district user's empty box", 3, 68841, 0, 41, kDistrict, {}, {}, "Local Property Taxes is required!", false,
         true},
        {"small schools, none of the model: No", 3, 68858, 0, 41, kDistrict, noModel, {Prompter::Answer::No},
         noSelection, false, false},
        {"small schools, none of the model: Yes, then the box", 3, 68858, 0, 41, kDistrict, noModel,
         {Prompter::Answer::Yes}, "Local Property Taxes is required!", false, true},
        {"a county run without tax rows", 2, 10413, 0, 41, kCounty, taxRows(41, {}), {},
         "Local Property Taxes is required! for County and District to continue the process", false, false},
        {"a county run with district rows only", 2, 10413, 0, 41, kCounty, taxRows(41, {1}), {},
         "Local Property Taxes is required! for County to continue the process", false, false},
        {"a county run without district rows", 2, 10413, 0, 41, kCounty, taxRows(41, {0}), {},
         "Local Property Taxes is required! for District to continue the process", false, false},
        {"county 2 needs no county rows", 2, 10023, 0, 2, kCounty, taxRows(2, {1}), {}, "", true, false},
        {"a county office's district run needs district rows only", 2, 10413, 0, 41, kDistrict, taxRows(41, {0}), {},
         "Local Property Taxes is required! for District to continue the process", false, false},
        {"a county office's district run", 2, 10413, 0, 41, kDistrict, taxRows(41, {1}), {}, "", true, false},
        {"a charter run checks nothing", 4, 69005, 6110001, 41, kCharter, taxRows(41, {}), {}, "", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Transaction undo(program.db());
        // The tables are changed before the window opens, so the window and Start see the same
        // data.
        if (c.setup)
            c.setup(program.db());
        logon(c.group, c.district, c.school, 2, c.county);
        open();
        if (!c.type.isEmpty())
            choose(c.type);
        // Drops what opening the window or an earlier case may have shown, so that an empty list
        // after the click means Start showed nothing.
        prompts().clear();
        for (Prompter::Answer a : c.answers)
            prompts().answer(a);
        // Taken after the setup and just before the click, so a difference can come only from
        // Start.
        const QByteArray before = tablesChecksum(program.db());
        logs.clear();
        buttonOf("cmdStart")->click();
        EXPECT_EQ(prompts().shown().empty() ? QString() : prompts().lastMessage(), c.message);
        // The log is shown when a run completes, so it tells a run from a refusal.
        EXPECT_EQ(!logs.isEmpty(), c.ran);
        if (!c.ran) {
            // A refused Start must leave the database exactly as it was.
            EXPECT_EQ(tablesChecksum(program.db()), before);
            EXPECT_EQ(buttonOf("cmdTax")->isEnabled(), c.taxEnabled);
        }
        EXPECT_TRUE(idle());
        window.reset();
    }
}

// Follows the typed 1250000 to the first step of the run and checks the labels the window ends
// with.
TEST_F(BatchWindow, ADistrictRunWithItsBoxHandsTheTaxOnAndEndsCompleted)
{
    logon(3, 69005);
    open();
    buttonOf("cmdTax")->click();
    TypedKeys::typeOver(window.get(), box("txtLocRev"), "1250000");
    // scripts/screenshots.sh asks for the window with its tax frame and in the middle of the run.
    const QString folder = qEnvironmentVariable("TALLYROLL_SCREENSHOTS");
    // Without the variable the folder is empty and no pictures are taken. The hook holds its own
    // copy of the folder because it is called after this block has ended.
    if (!folder.isEmpty()) {
        EXPECT_TRUE(window->grab().save(folder + "/batch-tax-parameters.png"));
        atYield = [folder](frmBatch& w) {
            // The label is compared at the yields, so the picture shows the window with the run at
            // 40 %.
            if (w.run().controls().lblPercent == "40 %")
                w.grab().save(folder + "/batch-run.png");
        };
    }
    buttonOf("cmdStart")->click();
    ASSERT_EQ(logs.size(), 1);
    // The log names the LEA the run was for.
    EXPECT_TRUE(logs.first().contains("\tLEA - Tamsin Valley Unified\r\n"));
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(taxTexts.first(), "1250000");
    // The district type was never chosen: it is the first in a district user's list and so the one
    // the window opens with.
    EXPECT_EQ(batchTypes.first(), kDistrict);
    EXPECT_EQ(text("lblBatchName"), "Calculation Process Completed");
    EXPECT_EQ(text("lblPercent"), "100 %");
    EXPECT_EQ(text("lblStatus"), "Tamsin Valley Unified");
    EXPECT_TRUE(idle());
    // After the run a district user keeps the tax frame, whatever the type.
    EXPECT_TRUE(buttonOf("cmdTax")->isEnabled());
}

TEST_F(BatchWindow, AbortLetsTheStepFinishAndStopsTheRun)
{
    logon(3, 69005);
    open();
    choose(kCharter);
    // Abort answered No changes nothing; then Yes, during the yield after step 3's progress.
    atYield = [this](frmBatch& w) {
        // Abort is disabled once Yes is given, so this condition keeps a later yield at the same
        // percentage from answering and clicking again.
        if (w.run().controls().lblPercent == "2 %" && buttonOf("cmdAbort")->isEnabled()) {
            prompts().answer(Prompter::Answer::No);
            buttonOf("cmdAbort")->click();
            EXPECT_TRUE(buttonOf("cmdAbort")->isEnabled());
            prompts().answer(Prompter::Answer::Yes);
            buttonOf("cmdAbort")->click();
            EXPECT_EQ(text("lblBatchName"), "Stopping ...Please wait");
            EXPECT_FALSE(buttonOf("cmdAbort")->isEnabled());
            EXPECT_FALSE(child<QWidget>("Shape1")->isVisible());
        }
    };
    buttonOf("cmdStart")->click();
    // The first school's steps 1 to 3 ran; step 4 tests before its call.
    std::vector<int> forms;
    for (const BaseRevenueArgs& a : calls)
        forms.push_back(a.Intfrmno);
    // The request comes before the call of step 3, and that call is still made. The run stops
    // ahead of step 4, so 302 is the last form.
    EXPECT_EQ(forms, std::vector<int>({300, 301, 302}));
    // A stopped run shows no log and empties its labels, unlike a completed one, which leaves them
    // filled.
    EXPECT_TRUE(logs.isEmpty());
    EXPECT_TRUE(text("lblBatchName").isEmpty() && text("lblPercent").isEmpty() && text("lblStatus").isEmpty());
    EXPECT_TRUE(idle());
    EXPECT_TRUE(window->isVisible());
}

TEST_F(BatchWindow, ClosingDuringARunAsksStopsTheRunAndClosesAfterIt)
{
    logon(3, 69005);
    open();
    choose(kCharter);
    int asked = 0;
    atYield = [&](frmBatch& w) {
        // The counter limits this to a single yield, because the label can still read 1 % at a
        // later one.
        if (w.run().controls().lblPercent == "1 %" && asked == 0) {
            ++asked;
            prompts().answer(Prompter::Answer::No);
            // Refusing keeps both window and run going. After Yes the window also stays for the
            // moment, since the run is still working in it.
            w.close();
            EXPECT_TRUE(w.isVisible());
            prompts().answer(Prompter::Answer::Yes);
            w.close();
            EXPECT_TRUE(w.isVisible()); // until the run is over
        }
    };
    buttonOf("cmdStart")->click();
    EXPECT_EQ(prompts().messages().count(" Are you sure you want abort this operation?"), 2);
    // As with Abort, the step whose progress was showing still makes its call, so two steps are
    // recorded and no third follows.
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_TRUE(logs.isEmpty());
    // The close that was asked for during the run takes place once Start has returned.
    EXPECT_FALSE(window->isVisible());
}

TEST_F(BatchWindow, DeleteAsksByTypeAndEmptiesTheDistrictUsersBoxes)
{
    // A second district's row beside the demo's 69005, so the test can see that Delete takes only
    // the user's own.
    program.db().execute("INSERT INTO DistLoRev (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                         "LoPropTax, MiscFund) VALUES (2003, 2, 41, 68858, 0, 2450000, 1200)");
    logon(3, 68858);
    open();
    // Only the first prompt has a queued answer. The second Delete finds none left and goes ahead
    // as if answered Yes.
    prompts().answer(Prompter::Answer::No);
    buttonOf("cmdDelete")->click();
    EXPECT_EQ(prompts().lastMessage(), "Are you sure you want to delete all calculated district revenue limits ?");
    // No is the default button, so pressing Return by mistake deletes nothing.
    EXPECT_EQ(prompts().shown().back().defaultButton, Prompter::Answer::No);
    EXPECT_EQ(box("txtLocRev")->value(), 2450000);
    const auto rowsOf = [&](int district) {
        return program.db().scalar("SELECT COUNT(*) FROM DistLoRev WHERE SCHOOL_DISTRICT_ID = ?", {district}).toInt();
    };
    EXPECT_EQ(rowsOf(68858), 1);
    buttonOf("cmdDelete")->click(); // Yes
    EXPECT_EQ(rowsOf(68858), 0);
    EXPECT_EQ(rowsOf(69005), 1);
    // The boxes must follow the table; an amount left in them would no longer match a stored row.
    EXPECT_EQ(box("txtLocRev")->value(), 0);
    EXPECT_EQ(box("txtMisc")->value(), 0);
    EXPECT_EQ(text("lblBatchName"), "Deletion Completed...");
    EXPECT_TRUE(idle());
    // The wording of the question follows the chosen type and not the user group.
    choose(kCharter);
    buttonOf("cmdDelete")->click();
    EXPECT_EQ(prompts().lastMessage(), "Are you sure you want to delete all calculated charter revenue limits ?");
}

TEST_F(BatchWindow, TamsinValleysDemoLocalRevenueFillsTheBoxesAndHoldsItsKey)
{
    logon(3, 69005);
    open();
    EXPECT_EQ(box("txtLocRev")->value(), 2876500);
    EXPECT_EQ(box("txtMisc")->value(), 0);
    Recordset row = clsDataAccess::read(program.db(), "SELECT * FROM DistLoRev WHERE SCHOOL_DISTRICT_ID = 69005");
    ASSERT_EQ(row.RecordCount(), 1);
    row.MoveFirst();
    // Read before the key is computed again, because that call writes its result into the same
    // row. A stored key of 0 would mean the demo row was never given one.
    const qint64 stored = row.value("CERT_KEY").toLongLong();
    EXPECT_NE(stored, 0);
    CertKeys::SetCertKeysInRs("DistLoRev", row, true);
    EXPECT_EQ(row.value("CERT_KEY").toLongLong(), stored);
}

TEST_F(BatchWindow, ADatabaseErrorInStartIsShownAndTheWindowGoesBackToIdle)
{
    // The first type of the county office is the county run, whose check of the local property
    // taxes reads this table. Start therefore fails before any step is called.
    program.db().execute("DROP TABLE tax");
    logon(2, 10413);
    open();
    buttonOf("cmdStart")->click();
    ASSERT_FALSE(prompts().shown().empty());
    EXPECT_EQ(prompts().shown().back().buttons, Prompter::Buttons::Ok);
    EXPECT_TRUE(prompts().lastMessage().startsWith("The data could not be calculated:\n"));
    // The database's own message follows the fixed sentence and names the table.
    EXPECT_TRUE(prompts().lastMessage().contains("tax"));
    EXPECT_TRUE(calls.empty() && logs.isEmpty());
    EXPECT_TRUE(idle());
    // Qt gives a null pointer when no override cursor is set, so a wait cursor left behind by the
    // failed Start would show here.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(BatchWindow, TheCharterInLieuBoxStartsOverOnAKeyAndTakesTheSignInFront)
{
    logon(3, 69005);
    open();
    buttonOf("cmdTax")->click();
    NumericBox* b = box("txtTotCharter");
    b->setValue(5000);
    b->setFocus();
    QApplication::processEvents();
    // Taking the focus selects the whole text, which is why the 7 typed next replaces 5000 and
    // does not make 50007.
    EXPECT_EQ(b->selectedText(), b->text());
    TypedKeys::key(b, Qt::Key_7, {}, "7");
    EXPECT_EQ(b->value(), 7);
    // The minus is typed after the digit and still turns 7 into -7, so the sign goes in front
    // wherever the caret stands.
    TypedKeys::key(b, Qt::Key_Minus, {}, "-");
    EXPECT_EQ(b->value(), -7);
}
