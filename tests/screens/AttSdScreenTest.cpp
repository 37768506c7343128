/*
 * Tests the district attendance screen from opening to printing, and the layout of printed forms
 * built from descriptions. The screen tests log on through the global parameter object, open the
 * form, type into boxes and call on its host to save, delete, cancel, print or close, then compare
 * the pages, the stored row and the form's status row. Logon has to come before the form is built,
 * since the form takes its district and grades from there. Other tests send key and mouse events
 * to check the focus, or measure the text rectangles of a laid-out report.
 */
#include "app/clsGlobalParam.h"
#include "data/Database.h"
#include "data/clsDataAccess.h"
#include "editcheck/modValidationCalculation.h"
#include "framework/EntryScreenRegistry.h"
#include "framework/FormNotes.h"
#include "framework/ctlTabCombo.h"
#include "platform/NumericBox.h"
#include "printing/ReportFactory.h"
#include "printing/ReportLayout.h"
#include "printing/ReportOutput.h"
#include "printing/ReportRenderer.h"
#include "screens/EntryScreens.h"
#include "screens/QStringPrint.h"
#include "screens/ScreenChecks.h"
#include "screens/att_sd/frmATT_SD.h"
#include "screens/att_sd/rptATT_SD.h"
#include "screens/common/EntryPage.h"
#include "support/TestProgram.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabBar>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

class AttSdScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        registerEntryScreens();
        ASSERT_TRUE(ComponentStatus(2003, 2));
        // The viewer holds a pointer to this fixture, and the next SetUp replaces it. It stores
        // the error count, so reportedErrors at -1 means that no report was brought up.
        setErrorReportViewer([this](Recordset& errors, clsGlobalParam&) { reportedErrors = errors.RecordCount(); });
        // The default logon; a test that needs another district or span calls logOn again before
        // it builds the form.
        logOn(69005, 0, 12);
    }

    // What logon and the forms grid leave in the global parameter object.
    void logOn(int district, int low, int high)
    {
        clsGlobalParam& g = gGlobal();
        g.UserGroup = g.LogonUserGroup = 3;
        g.CountyID = g.LogonCountyID = 41;
        g.DistrictID = g.LogonDistrictID = district;
        g.SchoolId = 0;
        g.ReportYear = 2003;
        g.ReportPeriod = 2;
        g.PeriodText = QStringLiteral("P-2");
        g.CountyName = QStringLiteral("Marrow County");
        g.DistrictName = QStringLiteral("District");
        g.FormNo = 21;
        g.formname = QStringLiteral("ATT_SD");
        g.FormDisplayName = g.FormDisplayTitle = QStringLiteral("School District ADA");
        g.GradeEditLow = low;
        g.GradeEditHigh = high;
    }

    // Reads one column of a form's status row. An SQL NULL comes back as an invalid QVariant,
    // which is how the tests tell a cleared figure from a stored 0.
    QVariant status(const char* column, int formNo = 21, int district = 69005)
    {
        return program.db().scalar(QStringLiteral("SELECT %1 FROM LEA_FORMS_STATUS WHERE FISCAL_YEAR = 2003 AND "
                                                  "PERIOD_ID = 2 AND COUNTY_ID = 41 AND SCHOOL_DISTRICT_ID = ? AND "
                                                  "SCHOOL_ID = 0 AND FORM_NO = ?")
                                       .arg(QLatin1String(column)),
                                   {district, formNo});
    }
    // Reads the table itself, not the pages, so a test can tell what was saved from what is only
    // on screen.
    QVariant stored(const char* column, int district = 69005)
    {
        return program.db().scalar(QStringLiteral("SELECT %1 FROM ATT_SD WHERE FISCAL_YEAR = 2003 AND PERIOD_ID = 2 "
                                                  "AND COUNTY_ID = 41 AND SCHOOL_DISTRICT_ID = ?")
                                       .arg(QLatin1String(column)),
                                   {district});
    }
    // Fails on a closed box, which a user could not fill. The ASSERT ends this helper only; the
    // calling test continues.
    void type(frmATT_SD& w, int page, const char* column, double v)
    {
        NumericBox* b = w.page(page)->box(QString::fromLatin1(column));
        ASSERT_TRUE(b->isEnabled()) << column;
        b->setValue(v);
    }

    TestProgram program;
    int reportedErrors = -1;
};

} // namespace

TEST_F(AttSdScreen, OpensCleanWithTheStoredRowOnPageA)
{
    frmATT_SD w;
    // The title turns report year 2003 into FY 2003-04 and takes the other parts from the logon
    // globals.
    EXPECT_EQ(w.windowTitle(), "School District ADA \\ FY 2003-04 \\ P-2 \\ Marrow County \\ District");
    EXPECT_FALSE(w.host().dirty());
    // isVisibleTo answers as if the window were already shown, so the choice of page can be
    // checked before show.
    EXPECT_TRUE(w.page(0)->isVisibleTo(&w));
    EXPECT_FALSE(w.page(1)->isVisibleTo(&w));
    EXPECT_DOUBLE_EQ(w.page(0)->value("HIGH_REGSCHL_GRADE9TO12"), 1188.6);
    EXPECT_DOUBLE_EQ(w.page(3)->value("HIGH_APPRENTICE_HR"), 720);
    EXPECT_EQ(w.height(), 520);
    EXPECT_GE(w.width(), 740);
    w.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(w.page(0)->HScroll1()->isHidden()); // the page's columns are in view whole
}

TEST_F(AttSdScreen, SaveAndCheckSaveCalculateCertifyAndWriteTheStatusRow)
{
    logOn(68973, 0, 12); // Pellham Unified has no row yet
    // Status rows of two other forms, with edit check results that the save below must clear while
    // form 110 keeps its NUM_RECORD of 7.
    program.db().execute("INSERT INTO LEA_FORMS_STATUS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, "
                         "SCHOOL_ID, FORM_NO, NUM_ERROR, NUM_WARNING, LAST_EDIT_CHECK_DATE, NUM_RECORD) VALUES "
                         "(2003, 2, 41, 68973, 0, 110, 3, 1, '2003-01-05 00:00:00', 7), "
                         "(2003, 2, 41, 68973, 0, 95, 2, 2, '2003-01-05 00:00:00', 4)");
    frmATT_SD w;
    EXPECT_EQ(w.page(0)->value("ELEM_REGSCHL_KINDER"), 0);
    type(w, 0, "ELEM_REGSCHL_KINDER", 100.25);
    type(w, 0, "HIGH_REGSCHL_GRADE9TO12", 400.5);
    type(w, 1, "HIGH_ADULT_EDU_CORRECTIONAL", 2.25);
    // The summer figures and ELEM_ADA_IND_STUDY stay out of the attendance totals: elementary ends
    // at 100.25 and high school at 400.5 + 2.25 = 402.75, added up across the first two pages.
    type(w, 2, "ELEM_SUMMERSCHL_GRADEK12_CORE", 1000);
    type(w, 2, "HIGH_SUMMERSCHL_GRADEK12_CORE", 500);
    type(w, 3, "ELEM_ADA_IND_STUDY", 1.5);
    EXPECT_TRUE(w.host().dirty());

    // Save(false) calculates and certifies without the edit check, so the check date stays empty.
    ASSERT_TRUE(w.host().Save(false));
    EXPECT_FALSE(w.host().dirty());
    EXPECT_EQ(program.db().scalar("SELECT COUNT(*) FROM ATT_SD WHERE SCHOOL_DISTRICT_ID = 68973").toInt(), 1);
    EXPECT_DOUBLE_EQ(stored("ELEM_ADA_TOT", 68973).toDouble(), 100.25);
    EXPECT_DOUBLE_EQ(stored("HIGH_ADA_TOT", 68973).toDouble(), 402.75);
    EXPECT_DOUBLE_EQ(stored("ELEM_SUMMERSCHL_HR_TOT", 68973).toDouble(), 1000);
    EXPECT_DOUBLE_EQ(w.page(1)->value("HIGH_ADA_TOT"), 402.75); // pages refreshed from the row
    EXPECT_TRUE(stored("CERT_KEY", 68973).isValid());
    EXPECT_EQ(status("CERTIFICATE_NUMBER", 21, 68973).toInt(), w.host().GParam.CertKey);
    EXPECT_NE(w.host().GParam.CertKey, 0);
    EXPECT_EQ(status("NUM_RECORD", 21, 68973).toInt(), 1);
    EXPECT_FALSE(status("LAST_EDIT_CHECK_DATE", 21, 68973).isValid());
    for (int form : {110, 95}) {
        EXPECT_FALSE(status("NUM_ERROR", form, 68973).isValid()) << form;
        EXPECT_FALSE(status("LAST_EDIT_CHECK_DATE", form, 68973).isValid()) << form;
    }
    EXPECT_EQ(status("NUM_RECORD", 110, 68973).toInt(), 7);

    program.prompts().clear();
    ASSERT_TRUE(w.host().Save(true));
    EXPECT_TRUE(program.prompts().messages().contains("The data has passed the edit check process"));
    // A save with the edit check gives both dates the same value, and a clean result is stored as
    // 0 errors.
    EXPECT_EQ(status("LAST_EDIT_CHECK_DATE", 21, 68973), status("LAST_MODIFIED_DATE", 21, 68973));
    EXPECT_EQ(status("NUM_ERROR", 21, 68973).toInt(), 0);

    // A negative figure fails the edit check: the report shows it and the count is stored.
    type(w, 0, "ELEM_REGSCHL_HOME", -3);
    // Errors found by the check do not refuse the save: it still returns true, and the count goes
    // to the viewer and to the status row.
    ASSERT_TRUE(w.host().Save(true));
    EXPECT_GE(reportedErrors, 1);
    EXPECT_GE(status("NUM_ERROR", 21, 68973).toInt(), 1);
}

TEST_F(AttSdScreen, ARefusedSaveStaysDirtyWritesNothingAndIsToldOnce)
{
    frmATT_SD w;
    const QVariant before = status("LAST_MODIFIED_DATE");
    type(w, 0, "ELEM_REGSCHL_KINDER", 5);
    // The negative figure matters in the second half: it gives the edit check an error to write to
    // Error_Log, which is what fires the second trigger.
    type(w, 0, "ELEM_REGSCHL_HOME", -3);
    // ABORT undoes the failing statement but leaves an open transaction open, so the save has to
    // end it itself. The stored 301.2 and the unchanged LAST_MODIFIED_DATE show that nothing was
    // kept, while the page still holds the typed 5 for another try.
    program.db().execute("CREATE TRIGGER refuse BEFORE UPDATE ON ATT_SD BEGIN SELECT RAISE(ABORT, 'locked'); END");
    program.prompts().clear();
    EXPECT_FALSE(w.host().Save(false));
    EXPECT_TRUE(w.host().dirty());
    EXPECT_EQ(program.prompts().messages().size(), 1);
    EXPECT_TRUE(program.prompts().lastMessage().contains("locked"));
    EXPECT_DOUBLE_EQ(stored("ELEM_REGSCHL_KINDER").toDouble(), 301.2);
    EXPECT_EQ(status("LAST_MODIFIED_DATE"), before);
    EXPECT_DOUBLE_EQ(w.page(0)->value("ELEM_REGSCHL_KINDER"), 5);

    // The database ends the whole transaction inside the edit check: one message, no error report.
    program.db().execute("DROP TRIGGER refuse");
    program.db().execute("CREATE TRIGGER refuse BEFORE INSERT ON Error_Log BEGIN SELECT RAISE(ROLLBACK, 'disk is full'); END");
    program.prompts().clear();
    EXPECT_FALSE(w.host().Save(true));
    ASSERT_EQ(program.prompts().messages().size(), 1);
    EXPECT_TRUE(program.prompts().lastMessage().startsWith("The data could not be saved:\n"));
    EXPECT_TRUE(program.prompts().lastMessage().endsWith("disk is full"));
    EXPECT_EQ(reportedErrors, -1);
    EXPECT_DOUBLE_EQ(stored("ELEM_REGSCHL_KINDER").toDouble(), 301.2);
    EXPECT_EQ(status("LAST_MODIFIED_DATE"), before);
    EXPECT_TRUE(w.host().dirty());
}

TEST_F(AttSdScreen, DeleteAsksThenRemovesRowStatusAndNote)
{
    program.db().execute("INSERT INTO DARV_FORM_NOTES VALUES (2003, 2, 41, 69005, 0, 'ATT_SD', 'note')");
    frmATT_SD w;
    program.prompts().answer(Prompter::Answer::No);
    w.host().Delete();
    EXPECT_EQ(program.db().scalar("SELECT COUNT(*) FROM ATT_SD WHERE SCHOOL_DISTRICT_ID = 69005").toInt(), 1);
    ASSERT_FALSE(program.prompts().shown().empty());
    EXPECT_EQ(program.prompts().shown().back().defaultButton, Prompter::Answer::No); // a stray Enter keeps the form

    program.prompts().answer(Prompter::Answer::Yes);
    w.host().Delete();
    EXPECT_EQ(program.db().scalar("SELECT COUNT(*) FROM ATT_SD WHERE SCHOOL_DISTRICT_ID = 69005").toInt(), 0);
    EXPECT_EQ(program.db().scalar("SELECT COUNT(*) FROM DARV_FORM_NOTES").toInt(), 0);
    EXPECT_FALSE(status("LAST_MODIFIED_DATE").isValid());
    EXPECT_FALSE(status("NUM_RECORD").isValid());
    // The window stays open on a blank row: the box goes to 0, the record count too, and nothing
    // is left to save.
    EXPECT_DOUBLE_EQ(w.page(0)->value("HIGH_REGSCHL_GRADE9TO12"), 0);
    EXPECT_EQ(w.host().GParam.NumRecord, 0);
    EXPECT_FALSE(w.host().dirty());

    program.prompts().clear();
    // With no row, Delete says so without asking first: the message list holds just that one text.
    w.host().Delete();
    EXPECT_EQ(program.prompts().messages(), QStringList{"No record(s) to delete"});
    w.host().Print();
    EXPECT_EQ(program.prompts().lastMessage(), "No records to print");
    w.host().closing();
    EXPECT_FALSE(status("NUM_RECORD").isValid()); // closing writes nothing back
}

TEST_F(AttSdScreen, CancelAndClosingWithAndWithoutSaving)
{
    {
        // The inner block destroys the first form, so the second one loads afresh from the
        // database, where both Cancel and the answer No left 301.2.
        frmATT_SD w;
        type(w, 0, "ELEM_REGSCHL_KINDER", 9);
        w.host().Cancel();
        EXPECT_DOUBLE_EQ(w.page(0)->value("ELEM_REGSCHL_KINDER"), 301.2);
        EXPECT_FALSE(w.host().dirty());
        type(w, 0, "ELEM_REGSCHL_KINDER", 9);
        program.prompts().answer(Prompter::Answer::No);
        w.host().closing();
        EXPECT_EQ(program.prompts().lastMessage(), "Do you want to save the data?");
        EXPECT_DOUBLE_EQ(stored("ELEM_REGSCHL_KINDER").toDouble(), 301.2);
    }
    frmATT_SD w;
    type(w, 0, "ELEM_REGSCHL_KINDER", 9);
    program.prompts().answer(Prompter::Answer::Yes);
    w.host().closing();
    EXPECT_DOUBLE_EQ(stored("ELEM_REGSCHL_KINDER").toDouble(), 9);
    EXPECT_TRUE(status("CERTIFICATE_NUMBER").isValid());
}

// Keys reach the row through the binding; Enter moves on to the next open box,
// past the closed ones.
TEST_F(AttSdScreen, TypedKeysEditTheRowAndEnterMovesToTheNextOpenBox)
{
    // The press and the release go straight to the widget by sendEvent, which returns only when
    // they are handled, so no event loop has to run in between.
    const auto key = [](QWidget* target, int k, Qt::KeyboardModifiers modifiers = {}, const QString& text = {}) {
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, k, modifiers, text);
            QApplication::sendEvent(target, &event);
        }
    };
    frmATT_SD w;
    w.show();
    // Without an active window focusWidget would give null, and the focus check below could not
    // hold.
    QApplication::setActiveWindow(&w);
    NumericBox* kinder = w.page(0)->box("ELEM_REGSCHL_KINDER");
    kinder->setFocus();
    // Ctrl+A selects the stored figure so that the typed text replaces it instead of being added
    // to it.
    key(kinder, Qt::Key_A, Qt::ControlModifier);
    // The key codes of the digits are consecutive: '4' becomes Key_0 + 4, which is Key_4.
    for (const QChar c : QStringLiteral("42.5"))
        key(kinder, c == '.' ? Qt::Key_Period : Qt::Key_0 + c.digitValue(), {}, QString(c));
    key(kinder, Qt::Key_Return);
    EXPECT_TRUE(w.host().dirty());
    EXPECT_DOUBLE_EQ(w.page(0)->value("ELEM_REGSCHL_KINDER"), 42.5);
    EXPECT_FALSE(w.page(0)->box("HIGH_REGSCHL_KINDER")->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), w.page(0)->box("ELEM_REGSCHL_GRADE1TO3")); // down the open column

    ASSERT_TRUE(w.host().Save(false));
    EXPECT_DOUBLE_EQ(stored("ELEM_REGSCHL_KINDER").toDouble(), 42.5);
}

TEST_F(AttSdScreen, PrintRefusesUnsavedEditsAndPrintsTheCertificateNumber)
{
    // installReportOutput takes ownership of the new output and returns the one before, so a raw
    // pointer is kept to read the text, and the earlier output is put back at the end.
    auto output = std::make_unique<PdfTextOutput>(program.folder());
    PdfTextOutput* pdf = output.get();
    auto previous = installReportOutput(std::move(output));
    frmATT_SD w;
    type(w, 0, "ELEM_REGSCHL_KINDER", 1234.5);
    w.host().Print();
    EXPECT_EQ(program.prompts().lastMessage(), "Current record not saved and cannot be printed");
    ASSERT_TRUE(w.host().Save(false));
    w.host().Print();
    const QString printed = pdf->text;  // the output dies when the previous one is put back
    installReportOutput(std::move(previous));
    EXPECT_TRUE(QRegularExpression("Certificate Number: [0-9A-F]{8}").match(printed).hasMatch()) << printed;
    EXPECT_TRUE(printed.contains("1,234.50"));
    EXPECT_TRUE(printed.contains("Apprentice Hours"));
}

// Each page as the user sees it; saved where TALLYROLL_SCREENSHOTS points.
TEST_F(AttSdScreen, EveryPageRendersWithItsBoxes)
{
    frmATT_SD w;
    w.show();
    QString folder = qEnvironmentVariable("TALLYROLL_SCREENSHOTS");
    if (folder.isEmpty())
        folder = program.folder();
    for (int i = 0; i < 4; ++i) {
        if (i > 0)
            w.selector()->NextControl();
        QCoreApplication::processEvents();
        EXPECT_TRUE(w.page(i)->isVisible()) << i;
        const QImage image = w.grab().toImage();
        // The grabbed image is in device pixels: at a ratio of 2, a window 520 high gives an image
        // 1040 high.
        EXPECT_EQ(image.size(), w.size() * image.devicePixelRatio());
        EXPECT_TRUE(image.save(QStringLiteral("%1/att_sd_page_%2.png").arg(folder).arg(char('a' + i))));
    }
}

TEST_F(AttSdScreen, TheDispatcherFindsTheScreenByItsFormCode)
{
    // The logon stores the code as ATT_SD; the lower-case spelling must find the same screen, so
    // the lookup cannot depend on case.
    const EntryScreenRegistry::Factory factory = EntryScreenRegistry::find(QStringLiteral("att_sd"));
    ASSERT_TRUE(factory);
    const std::unique_ptr<QDialog> window = factory();
    EXPECT_EQ(window->objectName(), "frmATT_SD");
}

namespace {

// No layout fault, every item inside the page's margins and no two text lines over each other;
// returns the printed text lines.
QStringList expectApartAndInside(Report& report)
{
    const ReportDocument doc = ReportLayout::build(report);
    EXPECT_EQ(doc.layoutFaults(), QStringList()) << report.name().toStdString();
    QStringList text;
    for (int p = 0; p < doc.pageCount(); ++p) {
        const std::vector<ReportDocument::Item>& items = doc.pages[size_t(p)].items;
        for (size_t i = 0; i < items.size(); ++i) {
            const ReportDocument::Item& a = items[i];
            // The area inside the margins: a page 600 wide with a margin of 40 leaves 520, from 40
            // to 560. An item that touches the edge still counts as inside.
            const QRectF inside(report.margin(), report.margin(), doc.pageWidth - 2 * report.margin(),
                                doc.pageHeight - 2 * report.margin());
            EXPECT_TRUE(inside.contains(a.rect)) << report.name().toStdString() << ": " << a.text.toStdString();
            if (a.kind != ReportDocument::Item::Kind::Text)
                continue;
            text << a.text;
            // Starting at i + 1 compares each pair once. Rectangles that merely share an edge have
            // an empty intersection and pass. Items of other kinds may lie under a text, as only
            // text is compared with text.
            for (size_t j = i + 1; j < items.size(); ++j) {
                const ReportDocument::Item& b = items[j];
                if (b.kind != ReportDocument::Item::Kind::Text)
                    continue;
                EXPECT_TRUE(a.rect.intersected(b.rect).isEmpty())
                    << report.name().toStdString() << ": " << a.text.toStdString() << " overlaps "
                    << b.text.toStdString() << " on page " << p + 1;
            }
        }
    }
    return text;
}

} // namespace

TEST_F(AttSdScreen, ThePrintedFormKeepsEveryTextApartAndInsideThePage)
{
    // Two of these cells are open and two are dark. Negative figures print in parentheses, -1234.5
    // as (1,234.50) and -98765 as (98,765) without decimals, while 777.77 and 4,242 must not show
    // up.
    program.db().execute("UPDATE ATT_SD SET ELEM_REGSCHL_KINDER = -1234.5, HIGH_REGSCHL_KINDER = 777.77, "
                         "ELEM_SUMMERSCHL_INT_K4 = 4242, HIGH_APPRENTICE_HR = -98765 WHERE SCHOOL_DISTRICT_ID = 69005");
    rptATT_SD report;
    report.setDataSource(clsDataAccess::read(program.db(), "SELECT * FROM ATT_SD WHERE SCHOOL_DISTRICT_ID = 69005"));
    const QStringList text = expectApartAndInside(report);
    EXPECT_EQ(text.count("Page 2 of 2"), 1);
    const QString all = text.join('\n');
    EXPECT_TRUE(all.contains("(1,234.50)"));
    EXPECT_TRUE(all.contains("(98,765)"));
    EXPECT_FALSE(all.contains("777.77")); // a dark cell prints no value
    EXPECT_FALSE(all.contains("4,242"));
    EXPECT_EQ(text.count("Elementary"), 1); // the column titles print once, at the head of the body
    EXPECT_TRUE(all.contains("D-11"));
    EXPECT_TRUE(all.contains("ADA Totals (Sum of A-1 through B-5)"));
}

// The other printed forms built from descriptions, on a row of their table.
TEST_F(AttSdScreen, EveryDescribedFormPrintsApartAndInsideThePage)
{
    for (const char* table : {"SE_RURUV_ROCPH", "EDS_CS", "ATT_SD_BS", "ATT_SD_SUPP"}) {
        std::unique_ptr<Report> report = ReportFactory::create(QStringLiteral("rpt") + QLatin1String(table));
        ASSERT_TRUE(report) << table;
        // The condition 0 = 1 matches no row but still gives the table's fields, and AddNew then
        // makes one row to fill.
        Recordset row = clsDataAccess::read(program.db(), QStringLiteral("SELECT * FROM %1 WHERE 0 = 1").arg(QLatin1String(table)));
        row.AddNew();
        // Every field, keys and names included, gets a wide negative number, so that a space too
        // narrow for it can show up as an overlap or a layout fault.
        for (int f = 0; f < row.fieldCount(); ++f)
            row.setValue(f, -1234567.5);
        report->setDataSource(std::move(row));
        EXPECT_FALSE(expectApartAndInside(*report).isEmpty()) << table;
    }
}

namespace {

// Goes by the page's own box order and gives null when all its boxes are closed.
NumericBox* firstOpenBox(const EntryPage& page)
{
    for (NumericBox* box : page.boxes())
        if (box->isEnabled())
            return box;
    return nullptr;
}

// Names the focused widget for a failure message; focusWidget is null when nothing has the focus.
std::string focusName()
{
    const QWidget* w = QApplication::focusWidget();
    return w ? w->objectName().toStdString() : "no focus";
}

// Sends a left click at a point in the target's own coordinates. On release Qt lists only the
// buttons still held, hence NoButton there.
void clickAt(QWidget* target, QPoint at)
{
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, QPointF(at), target->mapToGlobal(QPointF(at)), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &event);
    }
}

} // namespace

// The focus goes into the first open box when the screen opens and whenever
// the user chooses a page, by tab or from the list; page B's entry moves on
// only for a district with grades beyond 8.
TEST_F(AttSdScreen, OpeningAndChoosingAPageFocusItsFirstOpenBox)
{
    // Grades 0 to 8 keep the focus of page B on its entry stop, which is why that page is compared
    // with entryStop and the others with their first open box.
    logOn(69005, 0, 8);
    frmATT_SD w;
    w.show();
    QApplication::setActiveWindow(&w);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), firstOpenBox(*w.page(0))) << focusName();

    QTabBar* tabs = w.selector()->tabs();
    clickAt(tabs, tabs->tabRect(2).center());
    QCoreApplication::processEvents();
    EXPECT_TRUE(w.page(2)->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), firstOpenBox(*w.page(2))) << focusName();

    clickAt(tabs, tabs->tabRect(1).center());
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), w.page(1)->entryStop()) << focusName();

    w.selector()->listButton()->click();
    w.selector()->list()->setCurrentIndex(3);
    // The Tab that takes the focus from the list into the page, then on to its box.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_TRUE(w.page(3)->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), firstOpenBox(*w.page(3))) << focusName();
}
