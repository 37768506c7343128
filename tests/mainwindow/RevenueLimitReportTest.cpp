/*
 * Follows the revenue limit figures from a batch run to the report window and on to the printed
 * page, once for districts and once for charters. Each case first opens the report with nothing
 * calculated, then runs the batch, opens the report again and compares the grid with the PDF text.
 * The batch and the report window share only the database and the global, so the run has to come
 * between the two openings.
 */
#include "FormsGridFixture.h"

#include "batch/frmBatch.h"
#include "batch/frmRevenueLimitReport.h"

#include <QComboBox>
#include <QLabel>

// File > Print > District and Charter Revenue Limits as the county office:
// the figures of the last batch run, listed and printed.
namespace {

class RevenueLimitWindow : public FormsGridFixture {
protected:
    // Runs the batch window's own start button without showing the window. The type must match an
    // entry of the list exactly, as findText() gives -1 for an unknown one and leaves nothing
    // chosen.
    void runBatch(const QString& type)
    {
        BatchRun::Hooks hooks;
        hooks.yield = [] { QApplication::processEvents(); };
        // Counts finished logs instead of opening a window, which is how the test knows that a run
        // took place.
        hooks.showLog = [this](const QString&) { ++runs; };
        frmBatch batch(program.db(), gGlobal(), hooks);
        auto* types = batch.findChild<QComboBox*>("cboBatch");
        types->setCurrentIndex(types->findText(type));
        batch.findChild<QPushButton*>("cmdStart")->click();
    }
    // Chooses the print item and runs the scenario on the report window it opens, then closes it.
    void withReport(frmMain& main, const char* item, const std::function<void(frmRevenueLimitReport&)>& scenario)
    {
        QAction* action = main.findChild<QAction*>(item);
        ASSERT_NE(action, nullptr);
        // The menu item is expected to be checked while the window is open and unchecked after it
        // closes. The scenario runs in between, inside the modal window's event loop.
        const bool opened = withModal<frmRevenueLimitReport>([action] { action->trigger(); },
                                                             [&](frmRevenueLimitReport& w) {
                                                                 EXPECT_TRUE(main.model().menu.checked(item));
                                                                 scenario(w);
                                                             },
                                                             "cmdClose");
        EXPECT_TRUE(opened) << program.prompts().lastMessage().toStdString();
        EXPECT_FALSE(main.model().menu.checked(item));
    }
    static QTableView* grid(frmRevenueLimitReport& w) { return w.findChild<QTableView*>("grdFigures"); }
    static QString message(frmRevenueLimitReport& w) { return w.findChild<QLabel*>("lblMessage")->text(); }
    // The texts of a column of the grid, by its caption.
    static QStringList column(frmRevenueLimitReport& w, const QString& caption)
    {
        // An unknown caption gives an empty list, so callers that take first() need a known
        // caption and at least one row.
        auto* model = grid(w)->model();
        QStringList out;
        for (int c = 0; c < model->columnCount(); ++c)
            if (model->headerData(c, Qt::Horizontal).toString() == caption)
                for (int r = 0; r < model->rowCount(); ++r)
                    out << model->index(r, c).data().toString();
        return out;
    }

    int runs = 0;
};

} // namespace

TEST_F(RevenueLimitWindow, TheCountyOfficeSeesAndPrintsTheFiguresOfItsLastRun)
{
    logonAs("Dana Whitcomb", "2");
    // A county whose districts never ran the calculation (the demo keeps one district's local revenue).
    program.db().execute("DELETE FROM DistLoRev");
    frmMain main;
    main.open();
    QApplication::processEvents();
    struct Case {
        const char* item;
        const char* type;
        const char* title;
        const char* lea;    // an LEA the run calculated
        const char* header; // the grid's column of LEA numbers
    };
    const Case cases[] = {
        {"mnu_DstLimits", "District Revenue Limit", "District Revenue Limits", "Sedgeport Joint High", "District"},
        {"mnu_CharterLmt", "Charter Revenue Limit", "Charter Revenue Limits", "Tamsin Charter Academy", "School"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        withReport(main, c.item, [&](frmRevenueLimitReport& w) {
            EXPECT_EQ(w.windowTitle(), c.title);
            EXPECT_TRUE(message(w).startsWith("No revenue limits have been calculated for this year and period. "
                                              "Run the calculation first"))
                << message(w).toStdString();
            EXPECT_EQ(grid(w)->model()->rowCount(), 0);
            // With no rows there is nothing to print, so the button has to be off as well as the
            // grid empty.
            EXPECT_FALSE(w.findChild<QPushButton*>("cmdPrint")->isEnabled());
        });

        runBatch(c.type);
        ASSERT_EQ(runs, 1);
        // Back to zero so that the second case also expects exactly one run.
        runs = 0;
        withReport(main, c.item, [&](frmRevenueLimitReport& w) {
            snapshot(w, c.item);
            EXPECT_TRUE(message(w).isEmpty()) << message(w).toStdString();
            // Fatal, because the figure and amount below are taken from the first row.
            ASSERT_GT(grid(w)->model()->rowCount(), 0);
            const QStringList names = column(w, "Name");
            EXPECT_TRUE(names.contains(c.lea)) << names.join(" | ").toStdString();
            EXPECT_FALSE(column(w, c.header).isEmpty());
            // The first word of the figure: a long one wraps in its box.
            const QString figure = column(w, "Figure").first().section(' ', 0, 0);
            const QString amount = column(w, "Amount").first();

            // Drops earlier pages, so the single text expected after the click is the one this
            // click made.
            pdf->texts.clear();
            w.findChild<QPushButton*>("cmdPrint")->click();
            ASSERT_EQ(pdf->texts.size(), 1);
            const QString printed = PdfText::squeezed(pdf->text);
            // The first row's figure and amount stand for the rest: they are read from the grid
            // and looked for in the print, so no amount is fixed in the test.
            for (const QString& expected : QStringList{QString(c.title), QString("County: Marrow County"), QString(c.lea), figure, amount})
                EXPECT_TRUE(printed.contains(expected)) << expected.toStdString() << "\n" << printed.toStdString();
            EXPECT_TRUE(pdf->faults.isEmpty()) << pdf->faults.join("\n").toStdString();
        });
    }
    // Covers both cases together: neither the empty report nor the runs may raise a message box.
    EXPECT_TRUE(program.prompts().shown().empty()) << program.prompts().messages().join(" | ").toStdString();
}
