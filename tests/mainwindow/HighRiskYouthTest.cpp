/*
 * Takes the high-risk youth screen from opening to deletion through the keyboard, buttons and
 * menu, and compares its boxes with the HighRiskYouth row, the status row of form 212 and the
 * printed text. typeAndLeave works on whichever box has the focus and returns the one that has it
 * next, so a chain of calls also tests the tab order. The long scenario builds on itself: figures
 * typed on both pages are saved, checked, printed and finally deleted, so a changed value early on
 * alters the later expectations.
 */
#include "FormsGridFixture.h"

#include "printing/ReportFormat.h"
#include "screens/highrisk/HighRiskYouthScreen.h"

// The high-risk youth screen (form 212) opened from the forms grid: its two
// pages, Save without and Check/Save with the calculation, and closing.
namespace {

constexpr int kTamsin = 69005; // a row at P-2
constexpr int kP2 = 2;

// In the order in which Enter walks the boxes: the test expects to get from entry i to entry i +
// 1. The transitioning list below follows the same rule.
const char* const kFirstTime[] = {"NumberOfSchDaysFT", "SuppAcademicHoursFT", "NonAcademicHoursInsDaysFT",
                                  "NonAcademicHoursNonInsDaysFT", "DaysOfEnrollmentFT"};
const char* const kTransitioning[] = {"NumberOfSchDaysTY", "SuppAcademicHoursTY", "NonAcademicHoursInsDaysTY",
                                      "NonAcademicHoursNonInsDaysTY", "DaysOfEnrollmentTY"};

class HighRiskYouth : public FormsGridFixture {
protected:
    QVariant stored(const char* column, int period = kP2)
    {
        // A column name cannot be bound as a parameter, so it is put into the text, while district
        // and period are bound. A missing row gives an invalid QVariant.
        return program.db().scalar(QStringLiteral("SELECT %1 FROM HighRiskYouth WHERE COUNTY_ID = 41 AND "
                                                  "SCHOOL_DISTRICT_ID = ? AND FISCAL_YEAR = 2003 AND PERIOD_ID = ? "
                                                  "AND SCHOOL_ID = 0").arg(QLatin1String(column)),
                                   {kTamsin, period});
    }
    // Types the digits into the focused box and presses the key that leaves it.
    static QWidget* typeAndLeave(const char* digits, int leaveKey)
    {
        QWidget* b = QApplication::focusWidget();
        // Selects the old figure, so that the first digit replaces it instead of being added to
        // it.
        key(b, Qt::Key_A, Qt::ControlModifier);
        for (const QChar c : QString::fromLatin1(digits))
            key(b, Qt::Key_0 + c.digitValue(), {}, QString(c));
        key(b, leaveKey);
        // Leaving a box can post further events, such as a change of page, so the queue is worked
        // off several times before the focus is read.
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        return QApplication::focusWidget();
    }
};

} // namespace

TEST_F(HighRiskYouth, OpensForADistrictOrCountyOfficeOfTheProgramOnly)
{
    struct Case {
        const char* contact;
        int district;
        const char* period;
        bool opens;
    };
    const Case cases[] = {
        {"Priya Lindqvist", kTamsin, "2", true},
        {"Priya Lindqvist", kTamsin, "3", true},
        {"Dana Whitcomb", 10413, "2", true},
        {"Maren Oakes", 68841, "2", false},
        {"Gus Ferreira", 68858, "3", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.contact << " " << c.period);
        logonAs(c.contact, c.period);
        if (c.opens) {
            openFromGrid(c.district, 212, [&](EntryHostWindow& w) { EXPECT_EQ(w.objectName(), "frmHighRiskYouth"); });
            continue;
        }
        // The refused cases go through the main window by hand, as openFromGrid expects an entry
        // window to open.
        frmMain window;
        window.open();
        QApplication::processEvents();
        auto* leas = window.findChild<QTableView*>("dgLEA");
        auto* forms = window.findChild<QTableView*>("dgForms");
        clickRowSelector(leas, rowWhere(leas, "district_id", c.district));
        const int form = rowWhere(forms, "FORM_NO", 212);
        // The form is listed even for a district outside the program; the refusal comes only when
        // its row is clicked.
        ASSERT_GE(form, 0);
        clickRowSelector(forms, form);
        EXPECT_TRUE(program.prompts().lastMessage().startsWith("This entry screen is not applicable for"))
            << program.prompts().lastMessage().toStdString();
    }
}

TEST_F(HighRiskYouth, ThePagesTakeTheirFiguresAndCheckSaveCalculatesAndChecksWhatWasTyped)
{
    logonAs("Priya Lindqvist", "2");
    openFromGrid(kTamsin, 212, [&](EntryHostWindow& w) {
        ASSERT_EQ(w.selector()->pageCount(), 2);
        EXPECT_EQ(box(w, "NumberOfSchDaysFT")->text(), "180");
        EXPECT_EQ(box(w, "DaysOfEnrollmentFT")->text(), "5,400");
        EXPECT_EQ(box(w, "DaysOfEnrollmentTY", 1)->text(), "4,150");
        EXPECT_FALSE(w.host().dirty());

        // Into page 1 from its entry stop, through by Enter, on to page 2 by Tab.
        showPage(w, 0);
        w.page(0)->entryStop()->setFocus();
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), box(w, "NumberOfSchDaysFT"));
        // The first two entries are one digit too long on purpose: 1234 is cut to 123 and 12345678
        // to 1234567.
        const char* typed[] = {"1234", "12345678", "3", "4", "56789"};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(typeAndLeave(typed[i], Qt::Key_Return), box(w, kFirstTime[i + 1])) << i;
        typeAndLeave(typed[4], Qt::Key_Tab);
        // CurrentIndex counts pages from 1, whereas w.page and the page argument of box count from
        // 0.
        EXPECT_EQ(w.selector()->CurrentIndex(), 2);
        EXPECT_EQ(box(w, "NumberOfSchDaysFT")->value(), 123); // three digits
        EXPECT_EQ(box(w, "SuppAcademicHoursFT")->value(), 1234567); // seven
        EXPECT_EQ(box(w, "SuppAcademicHoursFT")->text(), "1,234,567");
        EXPECT_TRUE(w.host().dirty());

        // Page 2: B-1 to B-5, and Enter in B-5 wraps to page 1.
        w.page(1)->entryStop()->setFocus();
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), box(w, "NumberOfSchDaysTY", 1));
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(typeAndLeave("7", Qt::Key_Return), box(w, kTransitioning[i + 1], 1)) << i;
        // B-1 to B-4 now hold 7 and B-5 holds 400, the figures that the stored row and the
        // printout are compared with further down.
        typeAndLeave("400", Qt::Key_Return);
        EXPECT_EQ(w.selector()->CurrentIndex(), 1);

        menuItem(w, "mnuFile_Print")->trigger();
        EXPECT_EQ(program.prompts().lastMessage(), "Current record not saved and cannot be printed");

        // Plain Save: the typed row, keyed and certified, without calculation or check.
        click(w, "cmdRecalculate");
        EXPECT_FALSE(w.host().dirty());
        EXPECT_EQ(stored("NumberOfSchDaysFT").toInt(), 123);
        EXPECT_EQ(stored("DaysOfEnrollmentTY").toInt(), 400);
        EXPECT_TRUE(stored("CERT_KEY").isValid());
        EXPECT_EQ(status("NUM_RECORD", 212, kTamsin, kP2).toInt(), 1);
        EXPECT_EQ(status("CERTIFICATE_NUMBER", 212, kTamsin, kP2).toInt(), w.host().GParam.CertKey);
        // Still the demo's date, as a plain Save runs no check; for the same reason the error
        // count reported to the fixture is still -1.
        EXPECT_EQ(status("LAST_EDIT_CHECK_DATE", 212, kTamsin, kP2).toString(), "2003-02-20 15:10:00");
        EXPECT_EQ(reportedErrors, -1);

        // Check/Save: the check sees the typed days above a year.
        box(w, "NumberOfSchDaysFT")->setFocus();
        typeAndLeave("367", Qt::Key_Tab);
        // 367 days give one error, on line A-1, yet the row is stored all the same: an error is
        // recorded and does not block the save.
        click(w, "cmdEditCheck");
        EXPECT_EQ(stored("NumberOfSchDaysFT").toInt(), 367);
        EXPECT_EQ(reportedErrors, 1);
        EXPECT_EQ(status("NUM_ERROR", 212, kTamsin, kP2).toInt(), 1);
        // Check/Save stamps both dates alike, unlike the plain Save above, which left the check
        // date alone.
        EXPECT_EQ(status("LAST_EDIT_CHECK_DATE", 212, kTamsin, kP2), status("LAST_MODIFIED_DATE", 212, kTamsin, kP2));
        EXPECT_EQ(program.db().scalar("SELECT COUNT(*) FROM Error_Log WHERE LineName = 'A-1' AND TableName = 'HighRiskYouth'").toInt(), 1);
        // A plain Save keeps the counts the screen holds.
        click(w, "cmdRecalculate");
        EXPECT_EQ(status("NUM_ERROR", 212, kTamsin, kP2).toInt(), 1);

        snapshot(w, "highrisk_page1");
        showPage(w, 1);
        snapshot(w, "highrisk_page2");

        box(w, "SuppAcademicHoursTY", 1)->setFocus();
        // The 99 is never saved, so Cancel brings back the 7 stored by the earlier save.
        typeAndLeave("99", Qt::Key_Tab);
        click(w, "cmdCancel");
        EXPECT_EQ(box(w, "SuppAcademicHoursTY", 1)->value(), 7);
        EXPECT_FALSE(w.host().dirty());

        menuItem(w, "mnuFile_Print")->trigger();
        const QString printed = PdfText::squeezed(pdf->text);
        // 367 comes from the Check/Save, and the other figures from the first save, so the print
        // covers both pages and both saves.
        for (const char* line : {"A-1 367", "A-2 1,234,567", "A-5 56,789", "B-1 7", "B-5 400"})
            EXPECT_TRUE(printed.contains(line)) << line << "\n" << printed.toStdString();
        EXPECT_TRUE(printed.contains("First Time Offenders [E.C. 47760]"));
        EXPECT_TRUE(printed.contains("Transitioning Youth [E.C. 47765]"));
        // The report shows the certificate in the form that certificateHex gives, not as the plain
        // number kept in the status row.
        EXPECT_TRUE(printed.contains("Certificate Number: " + ReportFormat::certificateHex(w.host().GParam.CertKey)))
            << printed.toStdString();
        EXPECT_TRUE(pdf->faults.isEmpty()) << pdf->faults.join("\n").toStdString();

        program.prompts().answer(Prompter::Answer::Yes);
        click(w, "cmdDelete");
        // Delete removes the row and its status together and sets the boxes to 0. Print then finds
        // nothing, which is a different message from the one for unsaved changes.
        EXPECT_FALSE(stored("CERT_KEY").isValid());
        EXPECT_FALSE(status("LAST_MODIFIED_DATE", 212, kTamsin, kP2).isValid());
        EXPECT_EQ(box(w, "NumberOfSchDaysFT")->value(), 0);
        menuItem(w, "mnuFile_Print")->trigger();
        EXPECT_EQ(program.prompts().lastMessage(), "No records to print");
    });
}

TEST_F(HighRiskYouth, ClosingSavesWithoutCheckAsksForTheCorrectionReasonAndKeepsARefusedSave)
{
    struct Case {
        Prompter::Answer answer;
        bool failing;
        bool closes;
        int stored;
        int correctionPrompts;
    };
    // The row starts at 180 and 200 is typed. No leaves 180; Yes stores 200 and asks once for the
    // reason; Yes against the trigger leaves 180, asks for no reason and keeps the window open.
    const Case cases[] = {
        {Prompter::Answer::No, false, true, 180, 0},
        {Prompter::Answer::Yes, false, true, 200, 1},
        {Prompter::Answer::Yes, true, false, 180, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.answer) << (c.failing ? " failing" : ""));
        logonAs("Priya Lindqvist", "PY_P2");
        // A main window closed drops the hooks: each case counts the reason windows anew.
        frameworkHooks().showCorrectionReason = [this] { ++correctionPrompts; };
        correctionPrompts = 0;
        // Has to run before the trigger is created, which would abort this UPDATE as well. It also
        // undoes the 200 that the second case stored.
        program.db().execute("UPDATE HighRiskYouth SET NumberOfSchDaysFT = 180");
        if (c.failing)
            program.db().execute("CREATE TRIGGER t BEFORE UPDATE ON HighRiskYouth BEGIN SELECT RAISE(ABORT, 'locked'); END");
        openFromGrid(kTamsin, 212, [&](EntryHostWindow& w) {
            type(w, "NumberOfSchDaysFT", "200");
            program.prompts().answer(c.answer);
            w.close();
            EXPECT_EQ(w.isVisible(), !c.closes);
            EXPECT_EQ(stored("NumberOfSchDaysFT").toInt(), c.stored);
            if (c.failing) {
                EXPECT_TRUE(program.prompts().lastMessage().startsWith("The data could not be saved:"));
                // The refused figure stays in the box although the table still holds 180, so
                // nothing typed is lost.
                EXPECT_EQ(box(w, "NumberOfSchDaysFT")->value(), 200);
                // Dropping the trigger and answering No lets the open window close later without
                // saving the 200.
                program.db().execute("DROP TRIGGER t");
                program.prompts().answer(Prompter::Answer::No);
            }
        });
        EXPECT_EQ(correctionPrompts, c.correctionPrompts);
    }
}

TEST_F(HighRiskYouth, HelpFollowsTheWorkingGroupAndThePage)
{
    const ScreenDescription& d = HighRiskYouthScreen::description();
    clsGlobalParam g;
    struct Case {
        int group;
        size_t page;
        int topic;
    };
    // In these four cases the topic is 183, plus 2 for the second page, plus 1 for group 3: group
    // 3 on page index 1 gives 183 + 2 + 1 = 186.
    for (const Case& c : {Case{2, 0, 183}, Case{2, 1, 185}, Case{3, 0, 184}, Case{3, 1, 186}}) {
        g.UserGroup = c.group;
        EXPECT_EQ(d.helpTopic(d.pages[c.page], g), c.topic) << c.group << " " << c.page;
    }
}
