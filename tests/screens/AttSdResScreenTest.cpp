/*
 * Drives the two residence attendance screens through their own buttons and checks the window, the
 * prompts and the stored rows after each press. A test fills the global parameter object, gets the
 * window from the registry by form code and works on a database of its own. The row on view,
 * whether it is being added and whether it is dirty together decide which buttons are open.
 * Answers to a prompt or to the add dialog have to be set up before the press that raises them.
 */
#include "app/DataCombo.h"
#include "app/clsGlobalParam.h"
#include "data/Database.h"
#include "editcheck/frmNewRec.h"
#include "editcheck/modValidationCalculation.h"
#include "framework/EntryScreenRegistry.h"
#include "framework/ctlTabCombo.h"
#include "platform/NumericBox.h"
#include "printing/ReportLayout.h"
#include "printing/ReportOutput.h"
#include "printing/ReportRenderer.h"
#include "screens/EntryScreens.h"
#include "screens/QStringPrint.h"
#include "screens/ScreenChecks.h"
#include "screens/common/EntryHostWindow.h"
#include "screens/common/EntryPage.h"
#include "support/TestProgram.h"

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <gtest/gtest.h>

// The two residence screens opened as the forms grid opens them, driven by
// their buttons. Sedgeport Joint High (high school district) keeps three
// basic-aid rows, Tamsin Valley Unified three supplement rows; in key order
// each starts with its Quillon County row.
namespace {

class ResidenceScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The registry has to be filled before open looks up a form. The empty viewer means that
        // an edit check with errors brings up no report during a test.
        registerEntryScreens();
        ASSERT_TRUE(ComponentStatus(2003, 2));
        setErrorReportViewer([](Recordset&, clsGlobalParam&) {});
    }

    // What logon and the forms grid leave in the global parameter object.
    std::unique_ptr<EntryHostWindow> open(const char* form, int formNo, int district, const char* type)
    {
        clsGlobalParam& g = gGlobal();
        // The object is global and outlives a test, so it is reset before the fields are set;
        // nothing of an earlier logon reaches the screen.
        g = clsGlobalParam();
        g.UserGroup = g.LogonUserGroup = 3;
        g.CountyID = g.LogonCountyID = 41;
        g.DistrictID = g.LogonDistrictID = district;
        g.DistrictType = QString::fromLatin1(type);
        g.ReportYear = 2003;
        g.ReportPeriod = 2;
        g.PeriodText = QStringLiteral("P-2");
        g.FormNo = formNo;
        g.formname = QString::fromLatin1(form);
        g.FormDisplayName = QStringLiteral("Residence ADA");
        g.GradeEditLow = 0;
        g.GradeEditHigh = 12;
        // The factory takes no arguments, so the globals are its input and must be complete first.
        // It hands out a QDialog; release passes sole ownership on to the new pointer, and the
        // static_cast holds only for form codes whose screen is an EntryHostWindow.
        std::unique_ptr<QDialog> w = EntryScreenRegistry::find(QString::fromLatin1(form))();
        return std::unique_ptr<EntryHostWindow>(static_cast<EntryHostWindow*>(w.release()));
    }
    std::unique_ptr<EntryHostWindow> basicAid(int district = 68932) { return open("ATT_SD_BS", 22, district, "HIGH"); }
    std::unique_ptr<EntryHostWindow> supplement() { return open("ATT_SD_SUPP", 25, 69005, "UNIFIED"); }

    static QString header(EntryHostWindow& w, const char* label)
    {
        return w.page(0)->findChild<QLabel*>(QString::fromLatin1(label))->text();
    }
    static bool enabled(EntryHostWindow& w, const char* button)
    {
        return w.button(QString::fromLatin1(button))->isEnabled();
    }
    // A user can fill only an open box, so a closed one fails the test. ASSERT_TRUE leaves just
    // this helper, and the test body runs on after it.
    static void type(EntryHostWindow& w, int page, const char* column, double v)
    {
        NumericBox* b = w.page(page)->box(QString::fromLatin1(column));
        ASSERT_TRUE(b->isEnabled()) << column;
        b->setValue(v);
    }
    // Counts the district's rows over all years, periods and residences. A table name cannot be
    // bound as a parameter, so it is put into the text, while the district is bound.
    int rows(const char* table, int district)
    {
        return program.db()
            .scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE SCHOOL_DISTRICT_ID = ?").arg(QLatin1String(table)),
                    {district})
            .toInt();
    }
    // Answers the add-record dialog once it is shown: each pair a county and
    // a district to choose and Add Record pressed; Cancel after the last.
    void answerAddDialog(std::vector<std::pair<QString, QString>> choices)
    {
        // A modal dialog holds up the click that opens it, so the answers are queued first: the
        // timer fires once the dialog's own event loop runs. The choices are copied into the
        // lambda because this function has returned by then.
        QTimer::singleShot(0, [this, choices] {
            auto* dialog = qobject_cast<frmNewRec*>(QApplication::activeModalWidget());
            ASSERT_TRUE(dialog);
            for (const auto& [county, district] : choices) {
                auto* c = dialog->findChild<DataCombo*>(QStringLiteral("dcoRES_COUNTY_ID"));
                c->setCurrentIndex(c->findText(county));
                auto* d = dialog->findChild<DataCombo*>(QStringLiteral("dcoRES_SCHOOL_DISTRICT_ID"));
                d->setCurrentIndex(d->findText(district));
                dialog->cmdAddNew_Click();
                // A choice that is taken closes the dialog and ends the answers; a refused one
                // leaves it open for the next pair. With no pairs at all, Cancel is pressed at
                // once.
                if (!dialog->isVisible())
                    return;
            }
            dialog->cmdCancel_Click();
        });
    }

    // The fixture is built anew for each test, so each has its own program and database. The
    // windows are locals of the test body and are gone before this member is.
    TestProgram program;
};

} // namespace

TEST_F(ResidenceScreen, OpensOnTheFirstRowAndMovesWithTheRowBar)
{
    auto w = basicAid();
    EXPECT_EQ(w->objectName(), "frmATT_SD_BS");
    EXPECT_EQ(w->positionBox()->text(), "1 of 3");
    // On row 1 of 3 both backward buttons are closed, on row 3 of 3 Next is closed, and on row 2
    // the moves are open in both directions.
    EXPECT_FALSE(enabled(*w, "cmdMoveFirst"));
    EXPECT_FALSE(enabled(*w, "cmdMovePrevious"));
    EXPECT_TRUE(enabled(*w, "cmdMoveNext") && enabled(*w, "cmdMoveLast") && enabled(*w, "cmdAddNew"));
    EXPECT_EQ(header(*w, "LBLRESCOUNTYID"), "36");
    EXPECT_EQ(header(*w, "LBLRESCOUNTYNAME"), "Quillon County");
    EXPECT_EQ(header(*w, "LBLRESSCHOOLDISTNAME"), "Quillon Unified");
    EXPECT_DOUBLE_EQ(w->page(0)->value("HIGH_REGSCHL_GRADE9TO12"), 6.4);
    // A high school district's rows take its own span whatever the residence.
    EXPECT_TRUE(w->page(0)->box("HIGH_REGSCHL_GRADE9TO12")->isEnabled());
    EXPECT_FALSE(w->page(0)->box("ELEM_REGSCHL_KINDER")->isEnabled());

    w->button("cmdMoveLast")->click();
    EXPECT_EQ(w->positionBox()->text(), "3 of 3");
    EXPECT_EQ(header(*w, "LBLRESCOUNTYID"), "41");
    EXPECT_FALSE(enabled(*w, "cmdMoveNext"));
    w->button("cmdMovePrevious")->click();
    EXPECT_EQ(w->positionBox()->text(), "2 of 3");
    EXPECT_TRUE(enabled(*w, "cmdMoveFirst") && enabled(*w, "cmdMoveNext"));

    // An edit locks the moves, Add New and Delete until Cancel.
    type(*w, 0, "HIGH_REGSCHL_CONT", 9);
    EXPECT_FALSE(enabled(*w, "cmdMoveFirst") || enabled(*w, "cmdAddNew") || enabled(*w, "cmdDelete"));
    EXPECT_TRUE(enabled(*w, "cmdRecalculate") && enabled(*w, "cmdCancel"));
    w->button("cmdCancel")->click();
    EXPECT_FALSE(w->host().dirty());
    EXPECT_TRUE(enabled(*w, "cmdMoveFirst") && enabled(*w, "cmdAddNew"));
    // Cancel drops the edit, not the position: row 2 stays on view.
    EXPECT_EQ(w->positionBox()->text(), "2 of 3");
}

TEST_F(ResidenceScreen, AUnifiedDistrictsRowsTakeTheirResidenceDistrictsGrades)
{
    auto w = supplement();
    EXPECT_EQ(w->objectName(), "frmATT_SD_SUPP");
    EXPECT_EQ(w->selector()->pageCount(), 2);
    EXPECT_TRUE(w->page(0)->box("HIGH_REGSCHL_GRADE9TO12")->isEnabled()); // Quillon Unified: 0 to 12
    w->button("cmdMoveNext")->click();                                     // Fennick Elementary: 0 to 8
    EXPECT_EQ(header(*w, "LBLRESSCHOOLDISTNAME"), "Fennick Elementary");
    EXPECT_FALSE(w->page(0)->box("HIGH_REGSCHL_GRADE9TO12")->isEnabled());
    EXPECT_TRUE(w->page(0)->box("ELEM_REGSCHL_KINDER")->isEnabled());
    // The residence district's span rules the second page as well: with Fennick's 0 to 8 the
    // elementary box opens there and its high school counterpart closes.
    EXPECT_TRUE(w->page(1)->box("ELEM_GRADE1TO12_CUM_ADA")->isEnabled());
    EXPECT_FALSE(w->page(1)->box("HIGH_GRADE1TO12_CUM_ADA")->isEnabled());
    EXPECT_DOUBLE_EQ(w->page(1)->value("ELEM_ADA_TOT"), 20.5);
}

TEST_F(ResidenceScreen, AddNewTakesTheResidenceFromTheDialogAndSaveAppendsIt)
{
    auto w = basicAid();
    w->selector()->NextControl(); // page 2 on view
    // The row of a stored residence is refused; Harlow Union High is taken.
    answerAddDialog({{"Marrow County", "Tamsin Valley Unified"}, {"Marrow County", "Harlow Union High"}});
    // The click runs the whole dialog: Tamsin Valley already has a row, so the message comes up
    // and the dialog stays open; Harlow Union High closes it and starts the add.
    w->button("cmdAddNew")->click();
    EXPECT_TRUE(program.prompts().messages().contains("Record already exists for this selection"));
    ASSERT_TRUE(w->host().core().adding());
    EXPECT_EQ(w->selector()->CurrentIndex(), 1);
    // The new row counts at once, three stored and one being added, though it reaches the table
    // only with a save.
    EXPECT_EQ(w->positionBox()->text(), "4 of 4");
    EXPECT_EQ(header(*w, "LBLRESSCHOOLDISTNAME"), "Harlow Union High");
    EXPECT_DOUBLE_EQ(w->page(0)->value("HIGH_REGSCHL_GRADE9TO12"), 0);
    EXPECT_FALSE(enabled(*w, "cmdAddNew") || enabled(*w, "cmdDelete") || enabled(*w, "cmdMovePrevious"));

    // Cancel during the add shows the row on view again; a later save appends nothing.
    type(*w, 0, "HIGH_REGSCHL_GRADE9TO12", 3);
    w->button("cmdCancel")->click();
    EXPECT_FALSE(w->host().core().adding());
    EXPECT_EQ(w->positionBox()->text(), "1 of 3");
    EXPECT_EQ(header(*w, "LBLRESSCHOOLDISTNAME"), "Quillon Unified");
    // This edit belongs to the stored Quillon row, so the save updates that row and the count
    // stays at 3.
    type(*w, 0, "HIGH_REGSCHL_GRADE9TO12", 6.5);
    w->button("cmdRecalculate")->click();
    EXPECT_EQ(rows("ATT_SD_BS", 68932), 3);

    answerAddDialog({{"Marrow County", "Harlow Union High"}});
    w->button("cmdAddNew")->click();
    type(*w, 0, "HIGH_REGSCHL_GRADE9TO12", 14.25);
    // cmdRecalculate also saves: the row count goes from 3 to 4, and the total on page 2 is worked
    // out from the single figure typed, 14.25.
    w->button("cmdRecalculate")->click();
    EXPECT_EQ(rows("ATT_SD_BS", 68932), 4);
    EXPECT_EQ(program.db()
                  .scalar("SELECT Res_School_District_Name FROM ATT_SD_BS WHERE RES_SCHOOL_DISTRICT_ID = 68858 AND "
                          "SCHOOL_DISTRICT_ID = 68932")
                  .toString(),
              "Harlow Union High");
    EXPECT_EQ(w->positionBox()->text(), "4 of 4");
    EXPECT_DOUBLE_EQ(w->page(1)->value("HIGH_ADA_TOT"), 14.25);

    // A cancelled dialog changes nothing and says nothing on a screen with rows.
    program.prompts().clear();
    answerAddDialog({});
    w->button("cmdAddNew")->click();
    EXPECT_FALSE(w->host().core().adding());
    EXPECT_TRUE(program.prompts().messages().isEmpty());
    EXPECT_EQ(w->positionBox()->text(), "4 of 4");
}

TEST_F(ResidenceScreen, TheEmptyScreenSendsTheUserToAddNew)
{
    auto w = basicAid(68973); // Pellham Unified has no basic-aid row
    EXPECT_EQ(w->positionBox()->text(), " 0 of 0 ");
    EXPECT_TRUE(enabled(*w, "cmdAddNew"));
    EXPECT_FALSE(enabled(*w, "cmdDelete") || enabled(*w, "cmdRecalculate") || enabled(*w, "cmdEditCheck") ||
                 enabled(*w, "cmdCancel") || enabled(*w, "cmdMoveNext"));
    EXPECT_FALSE(w->page(0)->isEnabled());
    EXPECT_FALSE(w->selector()->isEnabled());
    EXPECT_EQ(header(*w, "LBLRESCOUNTYID"), "");
    // With no row, activated returns true and points the user to Add New. Once Add New has been
    // pressed it returns false, even though the dialog was cancelled.
    EXPECT_TRUE(w->host().activated());
    EXPECT_EQ(program.prompts().lastMessage(), "Click Add New to add a new record");
    EXPECT_FALSE(w->host().Save(false));

    program.prompts().clear();
    answerAddDialog({});
    w->button("cmdAddNew")->click();
    EXPECT_EQ(program.prompts().messages(), QStringList{"Click Add New to add a new record"});
    EXPECT_FALSE(w->host().activated()); // Add New was pressed: activation asks no more

    answerAddDialog({{"Marrow County", "Sedgeport Joint High"}});
    w->button("cmdAddNew")->click();
    EXPECT_TRUE(w->page(0)->isEnabled());
    EXPECT_TRUE(w->selector()->isEnabled());
    // The add opens the page and the selector before anything is saved, and the lone unsaved row
    // counts as 1 of 1.
    EXPECT_EQ(w->positionBox()->text(), "1 of 1");
}

TEST_F(ResidenceScreen, DeleteOfAMiddleRowAndOfTheLastOne)
{
    program.db().execute("INSERT INTO DARV_FORM_NOTES VALUES (2003, 2, 41, 69005, 0, 'ATT_SD_SUPP', 'note')");
    auto w = supplement();
    w->button("cmdMoveNext")->click();
    program.prompts().answer(Prompter::Answer::Yes);
    w->button("cmdDelete")->click();
    EXPECT_EQ(rows("ATT_SD_SUPP", 69005), 2);
    // Row 2 of 3 is gone and the row before it comes into view, Quillon at 1 of 2.
    EXPECT_EQ(w->positionBox()->text(), "1 of 2");
    EXPECT_EQ(header(*w, "LBLRESSCHOOLDISTNAME"), "Quillon Unified");
    for (int i = 0; i < 2; ++i) {
        program.prompts().answer(Prompter::Answer::Yes);
        w->button("cmdDelete")->click();
    }
    // After one delete and then two more the district has no row left, and neither the note nor a
    // record count remains.
    EXPECT_EQ(rows("ATT_SD_SUPP", 69005), 0);
    EXPECT_EQ(program.prompts().lastMessage(), "Click Add New to add a new record");
    EXPECT_EQ(w->positionBox()->text(), " 0 of 0 ");
    EXPECT_EQ(program.db().scalar("SELECT COUNT(*) FROM DARV_FORM_NOTES").toInt(), 0);
    EXPECT_FALSE(program.db()
                     .scalar("SELECT NUM_RECORD FROM LEA_FORMS_STATUS WHERE FORM_NO = 25 AND SCHOOL_DISTRICT_ID = 69005")
                     .isValid());
    EXPECT_FALSE(w->page(1)->isEnabled());
    w->host().Print();
    EXPECT_EQ(program.prompts().lastMessage(), "No records to print");
}

TEST_F(ResidenceScreen, ClosingWithAnUnsavedEditOffersToSaveIt)
{
    auto w = basicAid();
    // The edit sits on page 2 while page 1 is on view; the save on closing must still write it, to
    // the Quillon row of county 36 that the screen opened on.
    type(*w, 1, "HIGH_ADULT_EDU_CONCURR", 4.5);
    program.prompts().answer(Prompter::Answer::Yes);
    w->close();
    EXPECT_EQ(program.prompts().lastMessage(), "Do you want to save the data?");
    EXPECT_DOUBLE_EQ(program.db()
                         .scalar("SELECT HIGH_ADULT_EDU_CONCURR FROM ATT_SD_BS WHERE SCHOOL_DISTRICT_ID = 68932 AND "
                                 "RES_COUNTY_ID = 36")
                         .toDouble(),
                     4.5);
}

TEST_F(ResidenceScreen, PrintsOneBlockPerResidenceRow)
{
    auto w = basicAid();
    // The certificate number comes from a save, so the form is saved before it is printed; false
    // leaves out the edit check.
    ASSERT_TRUE(w->host().Save(false));
    const Printed out = printedBy(program.folder(), [&] { w->host().Print(); });
    const QString& printed = out.text;
    EXPECT_EQ(out.faults, QStringList());
    EXPECT_TRUE(QRegularExpression("Certificate Number: [0-9A-F]{8}").match(printed).hasMatch()) << printed;
    EXPECT_EQ(printed.count("County of Residence"), 3);
    for (const char* district : {"Pellham Unified", "Tamsin Valley Unified", "Quillon Unified"})
        EXPECT_TRUE(printed.contains(district)) << district;
    EXPECT_TRUE(printed.contains("B-7"));
}

// Each page as the user sees it; saved where TALLYROLL_SCREENSHOTS points.
TEST_F(ResidenceScreen, EveryPageRendersWithItsHeaderAndBoxes)
{
    QString folder = qEnvironmentVariable("TALLYROLL_SCREENSHOTS");
    if (folder.isEmpty())
        folder = program.folder();
    for (bool basic : {true, false}) {
        auto w = basic ? basicAid() : supplement();
        w->show();
        for (int i = 0; i < 2; ++i) {
            // The window opens on its first page, so only the second needs a step; the events then
            // run so that the page is laid out and shown before it is grabbed.
            if (i > 0)
                w->selector()->NextControl();
            QCoreApplication::processEvents();
            EXPECT_TRUE(w->page(i)->isVisible()) << i;
            const QImage image = w->grab().toImage();
            EXPECT_TRUE(image.save(QStringLiteral("%1/%2_page_%3.png").arg(folder, w->objectName()).arg(i + 1)));
        }
    }
}
