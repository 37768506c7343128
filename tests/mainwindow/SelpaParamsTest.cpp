/*
 * Tests the SELPA parameter window from the rows a logon may see to what save and restore leave in
 * the database. SelpaScope picks the rows by group, year, county and region, SelpaParamsRows reads
 * them in order, and frmLeaSelpaParams shows the current row's editable values beside the frozen
 * originals. Edits stay in the window until saved, and restore replaces the rows of the scope from
 * LeaSelpaParamsActual. Answers to prompts are queued before the action that asks.
 */
#include "SelpaParamsFixture.h"

#include "data/clsDataAccess.h"
#include "mainwindow/ModeSwitches.h"
#include "screens/selpaparams/SelpaParamsRows.h"

#include <QTimer>

// The SELPA parameters of forecasting mode: the scope by logon group, the
// window's header, both sides, moves, save, cancel, restore and closing.
namespace {

class SelpaParams : public SelpaParamsFixture {};

// The districts of the scope in reading order, "-" for a group without scope.
QString districtsOf(Database& db, int group, const clsGlobalParam& copy)
{
    // No scope at all gives "-", whereas a scope that matches no row gives an empty string; the
    // cases below tell the two apart.
    const std::optional<SelpaScope> scope = SelpaScope::of(group, copy);
    if (!scope)
        return "-";
    SelpaParamsRows rows;
    rows.load(db, scope);
    QStringList out;
    for (int i = 0; i < rows.rows().count(); ++i) {
        // valueOf() reads the current row, so the move to the next one has to follow the read.
        out << rows.valueOf("school_district_id").toString();
        rows.rows().move(RowSet::Move::Next);
    }
    return out.join(',');
}

TEST_F(SelpaParams, TheScopeFollowsTheLogonGroupCountyYearAndRegion)
{
    struct Case {
        int group;
        int district;
        QString region;
        int county;
        int year;
        QString districts;
    };
    // The order follows SELPA_DistrictRegion, not the district number: 4101-01 is 200, 4101-02 is
    // 100, 4101-03 is 900 and 4101-04 is 300. District 900 shows that AU_county decides, as its
    // own county_id is 36 and it is still listed under 41.
    const Case cases[] = {
        {2, 100, "", 41, 2003, "200,100,900,300"}, // county office: the AU county, by region
        {3, 100, "", 41, 2003, "100"},             // district: its own row
        {3, 100, "", 41, 2002, "100"},             // another year
        {3, 200, "", 36, 2003, ""},                // another AU county holds no district 200
        {2, 100, "", 36, 2003, "901"},
        {5, 100, "N'01", 41, 2003, "200,100,900"}, // SELPA: its AU region, quote and all
        {5, 100, "", 41, 2003, "300"},             // the empty region sees the empty region only
        {5, 100, "N' OR '1'='1", 41, 2003, ""},    // a quote cannot end the value
        {4, 100, "", 41, 2003, "-"},               // charter schools and auditors have no scope
        {7, 100, "", 41, 2003, "-"},
    };
    for (const Case& c : cases) {
        const clsGlobalParam copy = copyOf(c.group, c.district, c.region, c.county, c.year);
        EXPECT_EQ(districtsOf(program.db(), c.group, copy), c.districts)
            << c.group << " " << c.region.toStdString() << " " << c.county << " " << c.year;
    }
}

TEST_F(SelpaParams, TheMenuItemOpensTheWindowInForecastingModeOnly)
{
    // The main window opens the parameter window through this hook, so it has to be set before the
    // menu handler is called.
    mainWindowServices().leaSelpaParams = frmLeaSelpaParams::showModal;
    ModeSwitches modes{model};
    logon(3, 100);
    model.GParam = gGlobal();
    model.GParam.CountyName = "Marrow";
    QString seen;
    QTimer waiter;
    // The menu handler does not return while the modal window is open, so this timer does the
    // looking from inside the window's event loop. A tick that finds no such window returns; one
    // that does notes the header and then closes the window, which lets the handler go on.
    QObject::connect(&waiter, &QTimer::timeout, [&] {
        auto* w = qobject_cast<frmLeaSelpaParams*>(QApplication::activeModalWidget());
        if (!w)
            return;
        seen = label(*w, "lblDistName") + " " + position(*w);
        w->close();
    });
    waiter.start(10);
    gGlobal().ForecastingMode = false;
    modes.mnuSelpaParams_Click();
    // seen is filled only from an open window, so an empty text means that none appeared.
    EXPECT_TRUE(seen.isEmpty());
    gGlobal().ForecastingMode = true;
    modes.mnuSelpaParams_Click();
    EXPECT_EQ(seen, "Alder Elementary 1 of 1");
    // A scope without rows opens nothing.
    program.prompts().clear();
    // Emptied, or the text of the window opened before would hide the result of the next call.
    seen.clear();
    model.GParam.DistrictID = 999;
    modes.mnuSelpaParams_Click();
    EXPECT_TRUE(seen.isEmpty());
    // The menu tells this itself and opens no window; the window's own message for an empty scope,
    // checked in the last test, is worded differently.
    EXPECT_EQ(program.prompts().lastMessage(), "No matching SELPA parameters available for this login. Cannot continue..");
}

TEST_F(SelpaParams, OutsideAForecastingDatabaseTheWindowRefusesToOpen)
{
    clsGlobalParam copy = copyOf(2);
    // Switched off after copyOf(), so that the refusal can only come from the mode. No timer
    // closes a window here: one that opened would keep the test waiting.
    gGlobal().ForecastingMode = false;
    frmLeaSelpaParams::showModal(copy);
    EXPECT_EQ(program.prompts().lastMessage(), "The SELPA parameters can be changed in forecasting mode only.");
}

TEST_F(SelpaParams, TheHeaderAndBothSidesShowTheDistrictAndTheOriginalsStayClosed)
{
    clsGlobalParam copy = copyOf(2);
    frmLeaSelpaParams w(copy);
    w.show();
    EXPECT_EQ(w.windowTitle(), "SELPA Parameters");
    EXPECT_EQ(label(w, "lblCtyId"), "41");
    EXPECT_EQ(label(w, "lblCtyName"), "Marrow");
    EXPECT_EQ(label(w, "lblDistId"), "200");
    EXPECT_EQ(label(w, "lblDistName"), "Birch Unified");
    EXPECT_EQ(label(w, "lblSelpaCode"), "4101-01");
    // The two sides differ for district 200 because the fixture changed its live units from 1 to
    // 11 after freezing the originals.
    EXPECT_EQ(text(w, "InAllocSDC1"), "11.00");
    EXPECT_EQ(text(w, "InAllocSDC1Actual"), "1.00");
    EXPECT_EQ(text(w, "SDCrate"), "2,000.00");
    EXPECT_EQ(text(w, "AllFundsEntitlementActual"), "600.00");
    // Decimals depend on the column: nine for Str, none for LowIncidence, two for amounts and
    // units, four for SSR.
    EXPECT_EQ(text(w, "Str"), "0.500000000");
    EXPECT_EQ(text(w, "LowIncidence"), "3");
    for (const QString& column : SelpaParamsRows::parameters()) {
        EXPECT_FALSE(box(w, column + "Actual")->isEnabled()) << column.toStdString();
        // InAllocTotal is closed on the editable side too, because saving works it out from the
        // four unit boxes.
        EXPECT_EQ(box(w, column)->isEnabled(), column != "InAllocTotal") << column.toStdString();
    }
    EXPECT_EQ(position(w), "1 of 4");
    EXPECT_EQ(moves(w), "0011");
    EXPECT_FALSE(w.button("cmdAddNew")->isEnabled());
    EXPECT_FALSE(w.button("cmdDelete")->isEnabled());
    EXPECT_TRUE(w.button("cmdRestore")->isEnabled());
    EXPECT_FALSE(w.changed());
    // A null parameter shows 0: district 900 has no SSR.
    click(w, "cmdMoveLast");
    // Last leads to district 300 and Previous from there to 900, the third of the four.
    click(w, "cmdMovePrevious");
    EXPECT_EQ(label(w, "lblDistId"), "900");
    EXPECT_EQ(text(w, "SSR"), "0.0000");
    EXPECT_EQ(text(w, "SSRActual"), "0.0000");
    w.close();
}

TEST_F(SelpaParams, ThePageScrollsToItsEndAndBackAsTheFocusMoves)
{
    clsGlobalParam copy = copyOf(3, 100);
    frmLeaSelpaParams w(copy);
    w.show();
    // Key presses and focus need an active window, and the pending events let the layout settle
    // before the scroll position is read.
    QApplication::setActiveWindow(&w);
    QApplication::processEvents();
    snapshot(w, "selpa-parameters-top");
    EXPECT_EQ(w.page()->VScroll1()->value(), 0);
    // Enter through every open box: the last line brings the canvas's end into view.
    box(w, "InAllocSDC1")->setFocus();
    // Starting from the first open box, 26 steps reach the 27th, so the number has to change when
    // a parameter box is added, removed, opened or closed.
    for (int i = 0; i < 26; ++i)
        key(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), box(w, "SupplementtoBaseRate"));
    const QWidget* last = box(w, "SupplementtoBaseRate");
    // Maps the lower edge of the last box into the visible area's coordinates; a value no greater
    // than the area's height means that the box is not cut off at the bottom.
    EXPECT_LE(last->mapTo(w.page()->picParent(), QPoint(0, last->height())).y(), w.page()->picParent()->height());
    EXPECT_GT(w.page()->VScroll1()->value(), 0);
    snapshot(w, "selpa-parameters-end");
    // Tab from the last line leaves the page and comes back to its first line.
    key(QApplication::focusWidget(), Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(w.selector()->CurrentIndex(), 1);
    w.close();
}

TEST_F(SelpaParams, MovesKeepThePositionAndTheButtonsInStep)
{
    clsGlobalParam copy = copyOf(2);
    frmLeaSelpaParams w(copy);
    w.show();
    // What the window must show after the button was clicked. The steps build on each other, each
    // starting from the row the one before it reached.
    struct Step {
        const char* button;
        const char* position;
        const char* moves;
        const char* district;
    };
    const Step steps[] = {
        {"cmdMoveNext", "2 of 4", "1111", "100"},     {"cmdMoveNext", "3 of 4", "1111", "900"},
        {"cmdMoveNext", "4 of 4", "1100", "300"},     {"cmdMovePrevious", "3 of 4", "1111", "900"},
        {"cmdMoveFirst", "1 of 4", "0011", "200"},    {"cmdMoveLast", "4 of 4", "1100", "300"},
    };
    for (const Step& s : steps) {
        click(w, s.button);
        EXPECT_EQ(position(w), s.position) << s.button;
        EXPECT_EQ(moves(w), s.moves) << s.button;
        EXPECT_EQ(label(w, "lblDistId"), s.district) << s.button;
    }
    // The last step ended on district 300, whose live value was not changed, so both sides show 4.
    EXPECT_EQ(text(w, "InAllocSDC1"), "4.00");
    EXPECT_EQ(text(w, "InAllocSDC1Actual"), "4.00");
    // One district: every move off, Save and Cancel on.
    clsGlobalParam one = copyOf(3, 100);
    // The window is never shown: the constructor alone already loads the rows and sets the
    // buttons.
    frmLeaSelpaParams single(one);
    EXPECT_EQ(position(single), "1 of 1");
    EXPECT_EQ(moves(single), "0000");
    EXPECT_TRUE(single.button("cmdRecalculate")->isEnabled());
    EXPECT_TRUE(single.button("cmdCancel")->isEnabled());
}

TEST_F(SelpaParams, AnEditLocksTheMovesAndCancelRefillsOnlyTheNewSide)
{
    clsGlobalParam copy = copyOf(2);
    frmLeaSelpaParams w(copy);
    w.show();
    type(w, "InAllocSDC1", "5");
    EXPECT_TRUE(w.changed());
    // On the first of four rows this would be "0011"; the unsaved edit closes Next and Last as
    // well, so the row cannot change under it.
    EXPECT_EQ(moves(w), "0000");
    EXPECT_TRUE(w.button("cmdRecalculate")->isEnabled());
    click(w, "cmdCancel");
    EXPECT_FALSE(w.changed());
    EXPECT_EQ(text(w, "InAllocSDC1"), "11.00");
    EXPECT_EQ(text(w, "InAllocSDC1Actual"), "1.00");
    EXPECT_EQ(moves(w), "0011");
    // Cancel refills the boxes from the stored 11; the typed 5 never reached the table.
    EXPECT_EQ(stored("InAllocSDC1", 200), 11.0);
}

TEST_F(SelpaParams, SaveStoresTheNewValuesAndTheUnitTotalOfTheDistrictOnly)
{
    clsGlobalParam copy = copyOf(2);
    frmLeaSelpaParams w(copy);
    w.show();
    // Kept to prove at the end that saving leaves the originals alone.
    const QString originals = tableText("LeaSelpaParamsActual");
    click(w, "cmdMoveNext");
    type(w, "InAllocSDC1", "10");
    type(w, "InAllocSDC2", "20");
    type(w, "InAllocRs", "30");
    type(w, "InAllocDIS", "40");
    type(w, "SDCrate", "-5");
    // A negative amount is shown in brackets with a leading blank and is stored as -5.
    EXPECT_EQ(text(w, "SDCrate"), " (5.00)");
    // The total does not follow the typing. It still shows the stored 11 and becomes 10 + 20 + 30
    // + 40 = 100 only with the save.
    EXPECT_EQ(text(w, "InAllocTotal"), "11.00");
    // Ctrl+S pressed inside a box saves just as the button does.
    key(w.page()->box("SDCrate"), Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(w.changed());
    EXPECT_EQ(text(w, "InAllocTotal"), "100.00");
    EXPECT_EQ(stored("InAllocTotal", 100), 100.0);
    EXPECT_EQ(stored("InAllocDIS", 100), 40.0);
    EXPECT_EQ(stored("SDCrate", 100), -5.0);
    EXPECT_EQ(stored("SSR", 100), 0.5);
    // The update has to name both district and year: district 200 keeps its 11, and district 100
    // keeps its 6 in the 2002 row.
    EXPECT_EQ(stored("InAllocSDC1", 200), 11.0);
    EXPECT_EQ(stored("InAllocSDC1", 100, "LeaSelpaParams", 2002), 6.0);
    EXPECT_EQ(tableText("LeaSelpaParamsActual"), originals);
    EXPECT_EQ(moves(w), "1111");
    // Saving stays on the row: the second of four, with the moves open again.
    EXPECT_EQ(position(w), "2 of 4");
    w.close();
}

TEST_F(SelpaParams, AFailedSaveIsToldAndKeepsTheEditsAndTheWindow)
{
    clsGlobalParam copy = copyOf(3, 100);
    frmLeaSelpaParams w(copy);
    w.show();
    // The trigger aborts each update of the table, which makes the save fail inside the database
    // with a text the message can be checked for.
    program.db().execute(
        "CREATE TRIGGER refuse BEFORE UPDATE ON LeaSelpaParams BEGIN SELECT RAISE(ABORT, 'refused'); END");
    type(w, "InAllocSDC1", "9");
    click(w, "cmdRecalculate");
    // Only the beginning is fixed; the database's own error text follows it.
    EXPECT_TRUE(program.prompts().lastMessage().startsWith("The data could not be saved:\n"))
        << program.prompts().lastMessage().toStdString();
    EXPECT_TRUE(program.prompts().lastMessage().contains("refused"));
    EXPECT_TRUE(w.changed());
    EXPECT_EQ(text(w, "InAllocSDC1"), "9.00");
    EXPECT_EQ(stored("InAllocSDC1", 100), 2.0);
    // Closing asks; the save it asked for fails, so the window stays.
    program.prompts().answer(Prompter::Answer::Yes);
    w.close();
    // Yes asks for a save, the save fails, and closing is given up so that the edit is not lost.
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.changed());
    program.db().execute("DROP TRIGGER refuse");
    // The row as read: a later save writes the edit once.
    click(w, "cmdRecalculate");
    EXPECT_EQ(stored("InAllocSDC1", 100), 9.0);
    // The total follows the edit once the save works: 9 + 2 + 3 + 4 = 18.
    EXPECT_EQ(stored("InAllocTotal", 100), 18.0);
}

TEST_F(SelpaParams, ClosingAsksOnlyAboutUnsavedChanges)
{
    // The answer is queued only when edit is set, so the Ok of the first case is never used. The
    // stored value is 8 only after Yes; No and Cancel both leave 2, and Cancel also keeps the
    // window open.
    struct Case {
        bool edit;
        Prompter::Answer answer;
        bool asked;
        bool open;
        double stored;
    };
    const Case cases[] = {
        {false, Prompter::Answer::Ok, false, false, 2.0},
        {true, Prompter::Answer::No, true, false, 2.0},
        {true, Prompter::Answer::Yes, true, false, 8.0},
        {true, Prompter::Answer::Cancel, true, true, 2.0},
    };
    for (const Case& c : cases) {
        // The cases share one database, and the one answered Yes leaves an 8 behind, so each
        // starts again from 2.
        program.db().execute("UPDATE LeaSelpaParams SET InAllocSDC1 = 2 WHERE school_district_id = 100");
        clsGlobalParam copy = copyOf(3, 100);
        frmLeaSelpaParams w(copy);
        w.show();
        if (c.edit)
            type(w, "InAllocSDC1", "8");
        // Cleared so that a question from an earlier case is not taken for this one's.
        program.prompts().clear();
        if (c.edit)
            program.prompts().answer(c.answer);
        key(&w, Qt::Key_Escape);
        EXPECT_EQ(program.prompts().lastMessage() == "Do you want to save the data?", c.asked) << c.edit;
        EXPECT_EQ(w.isVisible(), c.open);
        EXPECT_EQ(stored("InAllocSDC1", 100), c.stored);
    }
}

TEST_F(SelpaParams, RestoreDeclinedChangesNothingAndAcceptedPutsTheScopesOriginalsBack)
{
    // The SELPA scope with region N'01 holds districts 200, 100 and 900. District 300 has an empty
    // region and stays outside, though it belongs to the same AU county.
    clsGlobalParam copy = copyOf(5, 100, "N'01");
    frmLeaSelpaParams w(copy);
    w.show();
    const QString before = tableText();
    click(w, "cmdMoveNext");
    type(w, "SSR", "3");
    program.prompts().answer(Prompter::Answer::No);
    click(w, "cmdRestore");
    EXPECT_EQ(program.prompts().shown().back().title, "Forecasting");
    EXPECT_EQ(program.prompts().lastMessage(),
              "Do you want to restore the original parameters?\r\nIf Yes, all user entered parameter information in "
              "the database will be overwritten!");
    // Declining touches neither the table nor the edit waiting in the window.
    EXPECT_EQ(tableText(), before);
    EXPECT_EQ(text(w, "SSR"), "3.0000");
    EXPECT_TRUE(w.changed());

    // Rows outside the scope change too, so that the restore shows it leaves them.
    program.db().execute("UPDATE LeaSelpaParams SET InAllocSDC1 = 77 WHERE school_district_id IN (300, 901)"
                         " OR fiscal_year = 2002");
    program.prompts().answer(Prompter::Answer::Yes);
    click(w, "cmdRestore");
    // An accepted restore drops the unsaved SSR along with the stored changes and starts again at
    // the first row, although the second was shown.
    EXPECT_FALSE(w.changed());
    EXPECT_EQ(position(w), "1 of 3");
    EXPECT_EQ(moves(w), "0011");
    EXPECT_EQ(label(w, "lblDistId"), "200");
    EXPECT_EQ(text(w, "InAllocSDC1"), "1.00");
    EXPECT_EQ(stored("InAllocSDC1", 200), 1.0);
    // The 77 written above must survive in three places: another region (300), another AU county
    // (901) and another year (2002).
    EXPECT_EQ(stored("InAllocSDC1", 300), 77.0);
    EXPECT_EQ(stored("InAllocSDC1", 901), 77.0);
    EXPECT_EQ(stored("InAllocSDC1", 100, "LeaSelpaParams", 2002), 77.0);
}

TEST_F(SelpaParams, AFailedRestoreLeavesTheRowsAsTheyWere)
{
    clsGlobalParam copy = copyOf(2);
    frmLeaSelpaParams w(copy);
    w.show();
    // The restore inserts the originals, so refusing inserts makes it fail part way. The table
    // must equal the earlier text, which means that rows it had already removed have to come back.
    program.db().execute(
        "CREATE TRIGGER refuse BEFORE INSERT ON LeaSelpaParams BEGIN SELECT RAISE(ABORT, 'refused'); END");
    const QString before = tableText();
    program.prompts().answer(Prompter::Answer::Yes);
    click(w, "cmdRestore");
    EXPECT_TRUE(program.prompts().lastMessage().startsWith("The original parameters could not be restored:\n"));
    EXPECT_EQ(tableText(), before);
    // The window keeps the user's 11, not the original 1.
    EXPECT_EQ(text(w, "InAllocSDC1"), "11.00");
    EXPECT_EQ(position(w), "1 of 4");
}

TEST_F(SelpaParams, OriginalsPairByKeyAndRestoreTakesTheOriginalDistricts)
{
    // District 100 lost its original; district 400 exists only as an original.
    program.db().execute("DELETE FROM LeaSelpaParamsActual WHERE school_district_id = 100 AND fiscal_year = 2003");
    // Region 4101-00 sorts before 4101-01, so district 400 will come first once it has been
    // restored.
    program.db().execute("INSERT INTO LeaSelpaParamsActual (fiscal_year, AU_county, county_id, school_district_id,"
                         " school_id, SchoolDistrictName, SELPA_DistrictRegion, SELPA_AURegion, InAllocSDC1)"
                         " VALUES (2003, 41, 41, 400, 0, 'Cedar', '4101-00', '', 40)");
    clsGlobalParam copy = copyOf(2);
    frmLeaSelpaParams w(copy);
    w.show();
    EXPECT_EQ(label(w, "lblDistId"), "200");
    // Pairing by position would fail here: the first original in order is now district 400 with
    // 40, but district 200 must show its own 1.
    EXPECT_EQ(text(w, "InAllocSDC1Actual"), "1.00");
    click(w, "cmdMoveNext");
    EXPECT_EQ(label(w, "lblDistId"), "100");
    // Without an original the closed side shows zeros; it neither keeps the previous row's values
    // nor takes the next district's.
    EXPECT_EQ(text(w, "InAllocSDC1Actual"), "0.00");
    EXPECT_EQ(text(w, "SDCrateActual"), "0.00");
    click(w, "cmdMoveNext");
    EXPECT_EQ(label(w, "lblDistId"), "900");
    EXPECT_EQ(text(w, "InAllocSDC1Actual"), "3.00");
    program.prompts().answer(Prompter::Answer::Yes);
    click(w, "cmdRestore");
    // Still four rows, but different ones: 400 has come in and 100 has gone, because the restore
    // takes the set of districts from the originals and does not just update matching rows.
    EXPECT_EQ(position(w), "1 of 4");
    EXPECT_EQ(label(w, "lblDistId"), "400");
    EXPECT_EQ(label(w, "lblDistName"), "Cedar");
    EXPECT_EQ(text(w, "InAllocSDC1"), "40.00");
    EXPECT_EQ(program.db().scalar("SELECT COUNT(*) FROM LeaSelpaParams WHERE school_district_id = 100"
                                  " AND fiscal_year = 2003").toInt(), 0);
}

TEST_F(SelpaParams, AGroupWithoutRowsIsToldAndGetsAnEmptyWindowThatRestoreCanFill)
{
    // Only the live rows go; the originals remain, which is what the restore below draws on.
    program.db().execute("DELETE FROM LeaSelpaParams WHERE AU_county = 41 AND fiscal_year = 2003");
    clsGlobalParam copy = copyOf(2);
    frmLeaSelpaParams w(copy);
    // The constructor gives this message and still completes, so the window exists without a
    // current row.
    EXPECT_EQ(program.prompts().lastMessage(), "No matching parameters available for this login. Cannot continue..");
    EXPECT_EQ(position(w), " 0 of 0 ");
    EXPECT_EQ(moves(w), "0000");
    // Unlike the window with a single district, this one has nothing to save or refill, so both
    // buttons are off. Restore stays open.
    EXPECT_FALSE(w.button("cmdRecalculate")->isEnabled());
    EXPECT_FALSE(w.button("cmdCancel")->isEnabled());
    EXPECT_EQ(text(w, "InAllocSDC1"), "0.00");
    program.prompts().answer(Prompter::Answer::Yes);
    click(w, "cmdRestore");
    EXPECT_EQ(position(w), "1 of 4");
    // District 200 is back with its original 1, not the 11 it had before the rows were deleted.
    EXPECT_EQ(text(w, "InAllocSDC1"), "1.00");
    // A group without scope has nothing to restore.
    clsGlobalParam charter = copyOf(4);
    frmLeaSelpaParams none(charter);
    // The prompt before this one was the restore question, so the message must be a new one from
    // the second window.
    EXPECT_EQ(program.prompts().lastMessage(), "No matching parameters available for this login. Cannot continue..");
    program.prompts().answer(Prompter::Answer::Yes);
    const QString before = tableText();
    click(none, "cmdRestore");
    // Even when Yes is answered, a group without scope must not change a single row.
    EXPECT_EQ(tableText(), before);
    EXPECT_EQ(position(none), " 0 of 0 ");
}

} // namespace
