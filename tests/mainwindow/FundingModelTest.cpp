/*
 * Works the funding-model window through its own widgets: items move between two lists, and saving
 * writes each item's side to the FundingModel column, 0 for the left list and 1 for the right.
 * Elementary and high-school rows lie in two tables, so one school can end up with a different
 * model in each. Scenarios run while the window is modal, inside the click that opened it; checks
 * placed after openWindow see what remained once it closed. Two further tests cover the choice of
 * period and the horizontal extent of the lists.
 */
#include "FormsGridFixture.h"

#include "app/DataCombo.h"
#include "screens/smallschools/FundingModelStore.h"
#include "screens/smallschools/frmFEFHFundingModel.h"

#include <QListWidget>
#include <QScrollBar>
#include <cmath>

// The funding-model window of the demo's Harlow Union High contact, opened
// from the forms grid (form 113): the elementary and high-school rows of
// school 2730133 and the juvenile hall 4130041 at P-2.
namespace {

class FundingModel : public FormsGridFixture {
protected:
    // Opens the window from the forms grid and runs the scenario on it; Close closes it.
    void openWindow(int district, const std::function<void(frmFEFHFundingModel&)>& scenario)
    {
        openWindowFromGrid(district, 113, "frmFEFHFundingModel", [&](QDialog& dialog) {
            auto* model = qobject_cast<frmFEFHFundingModel*>(&dialog);
            ASSERT_TRUE(model);
            scenario(*model);
            // Close asks about unsaved moves, so a scenario that ends with changed lists has to
            // prepare an answer before it returns.
            if (model->isVisible())
                model->findChild<QPushButton*>("cmdCancel")->click();
        });
    }
    static QStringList texts(QListWidget* list)
    {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->text();
        return out;
    }
    // A match anywhere in the text is enough, as the school number follows the district number.
    // Earlier selections stay. "Elementary School" picks one item of 2730133, where the number
    // alone would pick both.
    static void select(QListWidget* list, const QStringList& startsWith)
    {
        for (int i = 0; i < list->count(); ++i)
            for (const QString& s : startsWith)
                if (list->item(i)->text().contains(s))
                    list->item(i)->setSelected(true);
    }
    int model(const char* table, int school)
    {
        // Reads the P-2 row only. A NULL also comes out as 0, the same number as the left list's
        // model.
        return program.db()
            .scalar(QStringLiteral("SELECT FundingModel FROM %1 WHERE SCHOOL_ID = ? AND PERIOD_ID = 2").arg(table),
                    {school})
            .toInt();
    }
};

// The items are compared as whole texts, so the runs of four blanks between the parts and the
// double blank before "High School" matter.
const QString kHarlowHigh = "68858    2730133    Harlow Community Day  High School";
const QString kHarlowElementary = "68858    2730133    Harlow Community Day  Elementary School";
const QString kJuvenileHall = "68858    4130041    Harlow Juvenile Hall";

} // namespace

TEST_F(FundingModel, ADistrictUserSeesTheirDistrictsSchoolsInTheirModelsAndMovesThem)
{
    logonAs("Gus Ferreira", "2");
    openWindow(68858, [&](frmFEFHFundingModel& w) {
        if (const QString folder = qEnvironmentVariable("TALLYROLL_SCREENSHOTS"); !folder.isEmpty()) {
            EXPECT_TRUE(w.grab().save(folder + "/small-school-funding-model.png"));
        }
        EXPECT_FALSE(w.dcoDistrict()->isEnabled());
        EXPECT_EQ(w.dcoDistrict()->text(), "Harlow Union High");
        EXPECT_EQ(texts(w.lstNSSSchools()), QStringList({kHarlowHigh}));
        EXPECT_EQ(texts(w.lstRevSchools()), QStringList({kJuvenileHall, kHarlowElementary}));
        // Nothing selected moves nothing.
        w.findChild<QPushButton*>("cmdRight")->click();
        EXPECT_FALSE(w.changed());
        // Selected items arrive at the end in reverse; "all" keeps the order.
        select(w.lstRevSchools(), {"4130041", "Elementary School"});
        w.findChild<QPushButton*>("cmdLeft")->click();
        // The right list held the juvenile hall and then the elementary school; behind the item
        // already on the left they arrive the other way round.
        EXPECT_EQ(texts(w.lstNSSSchools()), QStringList({kHarlowHigh, kHarlowElementary, kJuvenileHall}));
        EXPECT_TRUE(w.changed());
        w.findChild<QPushButton*>("cmdRightAll")->click();
        // The right list was empty after the last move, so it now shows the left list's order
        // unchanged.
        EXPECT_EQ(texts(w.lstRevSchools()), QStringList({kHarlowHigh, kHarlowElementary, kJuvenileHall}));
        // The elementary item of 2730133 back to the left: a school split across the lists.
        select(w.lstRevSchools(), {"Elementary School"});
        w.findChild<QPushButton*>("cmdLeft")->click();
        // Read before the save, as the test needs the old certificate to see that saving replaces
        // it.
        const qint32 before = status("CERTIFICATE_NUMBER", 111, 68858, 2).toInt();
        // Clears earlier messages, so the one read below can only come from the save.
        program.prompts().clear();
        w.findChild<QPushButton*>("cmdAddNew")->click();
        EXPECT_EQ(program.prompts().lastMessage(), "Record(s) saved");
        EXPECT_FALSE(w.changed());
        EXPECT_NE(status("CERTIFICATE_NUMBER", 111, 68858, 2).toInt(), before);
    });
    // The split school: its elementary row went back to the left and stores 0, while its
    // high-school row stayed on the right and stores 1.
    EXPECT_EQ(model("BRL_SD_NSES_ADA", 2730133), 0);
    EXPECT_EQ(model("BRL_SD_NSHS_ADA", 2730133), 1);
    EXPECT_EQ(model("BRL_SD_NSHS_ADA", 4130041), 1);
    EXPECT_FALSE(program.db().scalar("SELECT CERT_KEY FROM BRL_SD_NSHS_ADA WHERE SCHOOL_ID = 4130041").isNull());
    EXPECT_FALSE(status("CERTIFICATE_NUMBER", 112, 68858, 2).isNull());
}

TEST_F(FundingModel, RowsInNeitherListKeepTheirModelAndARefusedWriteChangesNothing)
{
    logonAs("Gus Ferreira", "2");
    Database& db = program.db();
    // 5 is neither of the two models the lists stand for, so the row is shown in neither of them.
    db.execute("UPDATE BRL_SD_NSHS_ADA SET FundingModel = 5 WHERE SCHOOL_ID = 4130041");
    openWindow(68858, [&](frmFEFHFundingModel& w) {
        // 4130041 is in neither list; storing keeps its 5.
        w.findChild<QPushButton*>("cmdLeftAll")->click();
        w.findChild<QPushButton*>("cmdAddNew")->click();
        EXPECT_EQ(model("BRL_SD_NSHS_ADA", 4130041), 5);
        EXPECT_EQ(model("BRL_SD_NSHS_ADA", 2730133), 0);
        EXPECT_EQ(model("BRL_SD_NSES_ADA", 2730133), 0);

        // A write the database refuses: nothing of either table changes, the window stays.
        db.execute("CREATE TRIGGER refuse BEFORE UPDATE ON BRL_SD_NSHS_ADA BEGIN SELECT RAISE(ABORT, 'refused'); END");
        // The trigger blocks the high-school table only. The elementary row and the certificate
        // must stay as they were too, which holds only if the whole save is undone together.
        const QVariant certificate = status("CERTIFICATE_NUMBER", 111, 68858, 2);
        w.findChild<QPushButton*>("cmdRightAll")->click();
        // The answer is queued before the click, because the question is asked and answered inside
        // it. Yes means save, the save is refused, and so the window has to stay open.
        program.prompts().answer(Prompter::Answer::Yes);
        w.findChild<QPushButton*>("cmdCancel")->click();
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(model("BRL_SD_NSES_ADA", 2730133), 0);
        EXPECT_EQ(status("CERTIFICATE_NUMBER", 111, 68858, 2), certificate);
        // Removes the refusal, so what follows tests the question alone and not a failing write.
        db.execute("DROP TRIGGER refuse");
        // Escape asks; an escaped question keeps the window and its lists.
        program.prompts().answer(Prompter::Answer::Cancel);
        key(&w, Qt::Key_Escape);
        EXPECT_EQ(program.prompts().lastMessage(), "Do you want to save the data?");
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(w.changed());
        // For the question that Close raises after the scenario, as the lists still differ from
        // what is stored.
        program.prompts().answer(Prompter::Answer::No);
    });
    // The items were on the right when the window closed, so a 0 here shows that answering No
    // stored nothing.
    EXPECT_EQ(model("BRL_SD_NSES_ADA", 2730133), 0);
}

TEST(FundingModelStore, AtAnnualADistrictWithoutMigrantPopulationWorksOnItsP2Rows)
{
    // Needs no window or logon: the period is worked out from the database, the year, the period
    // and the district.
    TestProgram demo;
    EXPECT_EQ(FundingModelStore::periodOf(demo.db(), 2003, 3, 68841), 3);
    // At period 3 this district falls back to 2, while 68841 above keeps 3. A request for period 2
    // stays at 2.
    EXPECT_EQ(FundingModelStore::periodOf(demo.db(), 2003, 3, 68858), 2);
    EXPECT_EQ(FundingModelStore::periodOf(demo.db(), 2003, 2, 68858), 2);
}

namespace {

// The extent the list's items give, in pixels.
int extentOfItems(const QListWidget* list)
{
    // Measured with the list's own font, as the pixel widths depend on it.
    const QFontMetricsF metrics(list->font());
    std::vector<double> widths;
    for (int i = 0; i < list->count(); ++i)
        widths.push_back(metrics.horizontalAdvance(list->item(i)->text()) * 15);
    // Widths go in as twips, 15 to the pixel, and come back as pixels: 3000 twips are 200.
    // nearbyint rounds a half to the even number by default, so 200.5 gives 200 where std::round
    // would give 201.
    return int(std::nearbyint(ExtentList::extentTwips(widths) / 15.0));
}

} // namespace

// Each list takes its extent at load; a move sets the right list's anew and leaves the left list's as loaded.
TEST_F(FundingModel, TheListsSetTheirHorizontalExtentAtLoadAndTheRightListAtAMoveToIt)
{
    logonAs("Gus Ferreira", "2");
    openWindow(68858, [&](frmFEFHFundingModel& w) {
        ExtentList* left = w.lstNSSSchools();
        ExtentList* right = w.lstRevSchools();
        // Kept as a number, since the list's content changes further down.
        const int leftAtLoad = left->horizontalExtent();
        EXPECT_EQ(leftAtLoad, extentOfItems(left));
        EXPECT_EQ(right->horizontalExtent(), extentOfItems(right));
        for (ExtentList* list : {left, right})
            EXPECT_EQ(list->horizontalScrollBar()->maximum(),
                      std::max(0, list->horizontalExtent() - list->viewport()->width()));

        select(right, {"4130041"});
        w.findChild<QPushButton*>("cmdLeft")->click();
        EXPECT_EQ(texts(left), QStringList({kHarlowHigh, kJuvenileHall}));
        // The left list has gained an item, yet its extent must not be measured again.
        EXPECT_EQ(left->horizontalExtent(), leftAtLoad);

        w.findChild<QPushButton*>("cmdRightAll")->click();
        EXPECT_TRUE(left->count() == 0);
        // All three items are on the right now, and the extent has to match the whole list, not
        // just the items that arrived.
        EXPECT_EQ(right->horizontalExtent(), extentOfItems(right));
        // The moves are unsaved, so Close will ask; No lets the window go without storing them.
        program.prompts().answer(Prompter::Answer::No);
    });
}
