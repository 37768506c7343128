#include "FormsGridFixture.h"

#include "app/Product.h"
#include "app/ProgramPrinter.h"
#include "printing/ReportFormat.h"
#include "support/StatusLog.h"
#include "support/TablesChecksum.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPrinter>

// File > Print on the demo county through the main window itself: rows picked
// by clicks on the grids' first column, the command run from its menu item,
// its status log read off the log window.
namespace {

class PrintMenu : public FormsGridFixture {
protected:
    PrintMenu() { mainWindowServices().printerCount = [] { return 1; }; }

    // Clicks the first column of the grid's row whose column holds the value.
    static void pick(QTableView* view, const QString& column, int value)
    {
        const int row = rowWhere(view, column, value);
        ASSERT_GE(row, 0) << column.toStdString() << " " << value;
        pickRow(view, row);
    }

    struct Pick {
        std::vector<std::pair<int, int>> leas; // district, school
        std::vector<int> forms;
        bool everyForm = false; // Select All under the forms list
    };

    // Logs on as the contact, picks the rows in a new main window and runs
    // the menu item; gives the log the run showed.
    QString runFromMenu(const QString& contact, const QString& period, const Pick& picks, const char* item)
    {
        logonAs(contact, period);
        frmMain window;
        window.open();
        QApplication::processEvents();
        auto* leas = window.findChild<QTableView*>("dgLEA");
        auto* forms = window.findChild<QTableView*>("dgForms");
        // The row selector selects an LEA and makes it the one in work, which opens the forms list.
        const auto [district, school] = picks.leas.empty() ? std::pair(gGlobal().DistrictID, gGlobal().SchoolId)
                                                           : picks.leas.front();
        const int active = rowOf(leas, district, school);
        EXPECT_GE(active, 0) << district << "/" << school;
        clickRowSelector(leas, active);
        // Deselect All under each list before its picks: a selection is stored
        // and outlives the window. Forms are picked while the LEA in work is selected.
        window.findChild<QPushButton*>("cmdSelection_1")->click();
        if (picks.everyForm)
            window.findChild<QPushButton*>("cmdSelection_0")->click();
        for (int form : picks.forms)
            pick(forms, "FORM_NO", form);
        window.findChild<QPushButton*>("cmdSelection_3")->click();
        for (const auto& [district, school] : picks.leas) {
            const int row = rowOf(leas, district, school);
            EXPECT_GE(row, 0) << district << "/" << school;
            pickRow(leas, row);
        }
        beforeRun = checksum();
        QString log = statusLogOf([&] { window.findChild<QAction*>(item)->trigger(); });
        EXPECT_TRUE(window.isEnabled());
        for (const char* mark : {"mnuNew_BlankReports", "mnunew_BlankCert"})
            EXPECT_FALSE(window.findChild<QAction*>(mark)->isChecked()) << mark;
        return log.replace('\n', "\r\n");
    }

    static int rowOf(QTableView* view, int district, int school)
    {
        auto* model = static_cast<RecordsetModel*>(view->model());
        const int d = model->columnOf("district_id");
        const int s = model->columnOf("school_id");
        for (int r = 0; r < model->rowCount(); ++r)
            if (model->cellValue(r, d).toInt() == district && model->cellValue(r, s).toInt() == school)
                return r;
        return -1;
    }
    static void pickRow(QTableView* view, int row)
    {
        const QModelIndex index = view->model()->index(row, 0);
        view->scrollTo(index);
        const QPoint at = view->visualRect(index).center();
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, QPointF(at), view->viewport()->mapToGlobal(QPointF(at)), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(view->viewport(), &event);
        }
    }

    QByteArray checksum() { return tablesChecksum(program.db()); }

    // Runs the command with the program's own output printing to the PDF file
    // printer; gives the log and keeps the file proposed for the print.
    QString printToFile(const QString& file, const std::function<QString()>& command)
    {
        ProgramPrinter::reset();
        ProgramPrinter::printer().setOutputFormat(QPrinter::PdfFormat);
        ProgramPrinter::printer().setOutputFileName(QDir(program.folder()).filePath("setup.pdf"));
        auto recording = installReportOutput(std::make_unique<QtReportOutput>());
        program.prompts().answerText(file);
        const QString log = command();
        installReportOutput(std::move(recording));
        ProgramPrinter::reset();
        for (const auto& shown : program.prompts().shown())
            if (shown.kind == "save")
                proposedFile = QFileInfo(shown.text).fileName();
        return log;
    }

    // The form's status row and export file row as a certified export of
    // Tamsin Valley Unified at P-2 leaves them.
    void exportedByTamsin(int formNo)
    {
        program.db().execute("UPDATE LEA_FORMS_STATUS SET LAST_EXPORT_DATE = '2003-02-21 09:00:00' WHERE FISCAL_YEAR = 2003"
                             " AND PERIOD_ID = 2 AND SCHOOL_DISTRICT_ID = 69005 AND SCHOOL_ID = 0 AND FORM_NO = ?",
                             {formNo});
        program.db().execute(
            "INSERT INTO EXPORT_FILE_INFO (FORM_GROUP_NAME, FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID,"
            " SCHOOL_DISTRICT_NAME, CERTIFICATE, CERTIFIED_DATE, CONTACT, PHONE, FAX, EMAIL, IMPORTED)"
            " SELECT f.FORM_NAME, s.FISCAL_YEAR, s.PERIOD_ID, s.COUNTY_ID, s.SCHOOL_DISTRICT_ID, s.SCHOOL_ID,"
            " 'Tamsin Valley Unified', s.CERTIFICATE_NUMBER, s.LAST_EXPORT_DATE, 'Priya Lindqvist', '(555) 410-5501',"
            " '(555) 410-5599', 'plindqvist@tamsin.example', 'N'"
            " FROM LEA_FORMS_STATUS s JOIN VKW_DARV_FORMS f ON f.FORM_NO = s.FORM_NO WHERE s.FISCAL_YEAR = 2003"
            " AND s.PERIOD_ID = 2 AND s.SCHOOL_DISTRICT_ID = 69005 AND s.SCHOOL_ID = 0 AND s.FORM_NO = ?",
            {formNo});
    }

    // The display names of the forms the last command had selected, in list order.
    QStringList selectedForms()
    {
        QStringList names;
        Recordset rows = clsDataAccess::read(program.db(), "SELECT FORM_DISPLAY_NAME FROM VKW_DARV_FORMS"
                                                           " WHERE SELECTED = 'Yes' ORDER BY FORM_NO");
        rows.forEachRow([&](Recordset& r) { names << r.value(0).toString(); });
        return names;
    }

    QByteArray beforeRun; // every table's rows when the last command started
    QString proposedFile; // the file name the last print to file proposed
};

} // namespace

// A charter school of an elementary district prints the block grant's blank
// form for elementary and high school districts and the blank basic aid
// supplement; its stored figures reach neither, and no table changes.
TEST_F(PrintMenu, BlankReportsOfACharterPrintTheBlankLayouts)
{
    const QString log = runFromMenu("Ines Marlow", "2", {{{68841, 6110027}}, {43, 50}}, "mnuNew_BlankReports");
    EXPECT_TRUE(log.contains("Selected LEA(s) \r\n\r\n\t68841-6110027\r\n")) << log.toStdString();
    EXPECT_TRUE(log.contains("\tCharter School Block Grant ADA\r\n\tCharter Basic Aid Supplement\r\n\r\nPrint Operation "
                             "Completed."))
        << log.toStdString();
    ASSERT_EQ(pdf->texts.size(), 2);
    // No figure prints (the school's stored rows read 25.00, 60.00, 800, ...);
    // the footer's version and the code sections are the only numbers with decimals.
    const QRegularExpression figure("\\d\\.\\d\\d|\\b800\\b");
    const QRegularExpression numbered("2003-" + QRegularExpression::escape(versionText()) + "|E\\.C\\. [0-9.]+");
    const QString blockGrant = PdfText::squeezed(pdf->texts[0]).remove(numbered);
    for (const char* text : {"Elementary and High School / NPS/LCI ADA", "A-43", "B-10",
                             "Supplemental Instructional Hours - Summer School", "Grades 2 - 6 Low STAR Score C-6",
                             "Academies Program C-8", "Total Supplemental Instructional Hours (Sum of C-1 through C-9",
                             "Did the charter school cease operation", "TRACK A TRACK B TRACK C TRACK D TRACK E", "D-12",
                             "CDS CODE 41 68841 6110027"})
        EXPECT_TRUE(blockGrant.contains(QString::fromLatin1(text))) << text << "\n" << blockGrant.toStdString();
    EXPECT_FALSE(blockGrant.contains("C-7")) << blockGrant.toStdString();
    EXPECT_FALSE(blockGrant.contains(figure)) << blockGrant.toStdString();
    const QString basicAid = PdfText::squeezed(pdf->texts[1]).remove(numbered);
    EXPECT_TRUE(basicAid.contains("County of Residence District of Residence A-1 A-2 A-3 A-4 A-5 A-6"))
        << basicAid.toStdString();
    EXPECT_TRUE(basicAid.contains("A-1 : ")) << basicAid.toStdString();
    EXPECT_FALSE(basicAid.contains(figure)) << basicAid.toStdString();
    EXPECT_EQ(pdf->faults, QStringList());
    EXPECT_EQ(checksum(), beforeRun);
}

// The same program for a charter school of a unified district prints the
// unified form's page.
TEST_F(PrintMenu, BlankBlockGrantOfAUnifiedDistrictsCharterIsTheUnifiedForm)
{
    runFromMenu("Colette Amsel", "2", {{{69005, 6110001}}, {45}}, "mnuNew_BlankReports");
    ASSERT_EQ(pdf->texts.size(), 1);
    const QString text = PdfText::squeezed(pdf->text);
    EXPECT_TRUE(text.contains("Elementary and High School / NPS/LCI ADA - Resident")) << text.toStdString();
    EXPECT_FALSE(text.contains("C-9"));
}

// Certification of Tamsin Valley Unified at P-2: the certified attendance
// letter prints, the supplement imported after its export fails.
TEST_F(PrintMenu, CertificationPrintsTheCertifiedLetterOnly)
{
    const QString log = runFromMenu("Priya Lindqvist", "2", {{{69005, 0}}, {21, 25}}, "mnuNew_Certification");
    EXPECT_TRUE(log.contains("\tLEA: 69005 - Certification Letter Generated\r\n")) << log.toStdString();
    EXPECT_TRUE(log.contains("\tLEA: 69005 - Print Failed due to Error(s) in Certification Process")) << log.toStdString();
    ASSERT_EQ(pdf->texts.size(), 1);
    EXPECT_TRUE(PdfText::squeezed(pdf->text).contains("CONTACT NAME Priya Lindqvist")) << pdf->text.toStdString();
    EXPECT_EQ(pdf->faults, QStringList());
}

// Certification of every program of Tamsin Valley Unified at P-2, its high
// risk youth form exported: each page names its form and prints its statement;
// a form without a statement prints no page and its line says why; forms
// never checked are told to be checked, the supplement imported after its
// export keeps the certification failure.
TEST_F(PrintMenu, CertificationOfEveryProgramNamesEachFormWithItsStatement)
{
    exportedByTamsin(212);
    struct Case {
        const char* name;
        const char* change;
        const char* line;
        int pages;
    };
    const Case cases[] = {
        {"with its statement", "", " - Certification Letter Generated", 2},
        {"without a statement", "DELETE FROM DARV_FORM_GROUP_CERT WHERE FORM_GROUP = 'HIGHRISKYOUTH'",
         " - Print Failed: no certification statement for this form", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pdf->texts.clear();
        program.db().executeScript(QString::fromLatin1(c.change));
        const QString log = runFromMenu("Priya Lindqvist", "2", {{{69005, 0}}, {}, true}, "mnuNew_Certification");
        EXPECT_TRUE(log.contains("Certification Group: High Risk Youth\r\n\r\n\tLEA: 69005" + QString::fromLatin1(c.line) + "\r\n"))
            << log.toStdString();
        for (const char* never : {"Necessary Small Continuation High Schools", "Necessary Small Elementary Schools",
                                  "Handicapped Persons ROC/P and Economic Data"})
            EXPECT_TRUE(log.contains(QString::fromLatin1(never) + "\r\n\r\n\tLEA: 69005 - Print Failed: the form has not been"
                                                                   " checked (Check/Save first)\r\n"))
                << never << "\n" << log.toStdString();
        EXPECT_TRUE(log.contains("Supplemental ADA by District of Residence\r\n\r\n\tLEA: 69005 - Print Failed due to Error(s)"
                                 " in Certification Process\r\n"))
            << log.toStdString();
        ASSERT_EQ(pdf->texts.size(), c.pages);
        for (const QString& page : pdf->texts)
            EXPECT_TRUE(PdfText::squeezed(page).contains("I hereby certify that the")) << page.toStdString();
        const QString attendance = PdfText::squeezed(pdf->texts[0]);
        EXPECT_TRUE(attendance.contains("School District Average Daily Attendance I hereby certify that the attendance data"))
            << attendance.toStdString();
        if (c.pages == 2) {
            const QString highRisk = PdfText::squeezed(pdf->texts[1]);
            EXPECT_TRUE(highRisk.contains("0CC9E05D")) << highRisk.toStdString();
            EXPECT_TRUE(highRisk.contains("High Risk Youth Education and Public Safety I hereby certify that the high risk youth"))
                << highRisk.toStdString();
        }
        EXPECT_EQ(pdf->faults, QStringList());
    }
}

// Blank Reports of every program of Tamsin Valley Unified at P-2 to one PDF
// file named after the run: each form prints its blank form, the ROC/P district
// form from its description, the ROC/P forms after it too; the funding-model
// tool is no form and has no line; the log ends as completed.
TEST_F(PrintMenu, BlankReportsOfEveryProgramPrintEachFormToOneFile)
{
    const QString file = QDir(program.folder()).filePath("blank.pdf");
    const QString log = printToFile(file, [&] {
        return runFromMenu("Priya Lindqvist", "2", {{{69005, 0}}, {}, true}, "mnuNew_BlankReports");
    });
    EXPECT_TRUE(log.endsWith("\r\n\r\nPrint Operation Completed.")) << log.toStdString();
    EXPECT_FALSE(program.prompts().messages().contains("Print job cannot be completed"));
    EXPECT_EQ(proposedFile, "Blank Reports - FY 2003-04 P-2.pdf");
    QStringList forms = selectedForms();
    EXPECT_TRUE(forms.removeOne("Necessary Small School Funding Model"));
    EXPECT_FALSE(log.contains("Funding Model")) << log.toStdString();
    for (const QString& form : forms)
        EXPECT_TRUE(log.contains("\t" + form + "\r\n")) << form.toStdString() << "\n" << log.toStdString();
    const QString text = PdfText::squeezed(PdfText::read(file));
    for (const char* title : {"ROC/P ADA by Participating District", "ROC/P ADA of Small High Schools",
                              "Special Education ROC/P Handicapped Persons and Economic Data",
                              "High Risk Youth Education and Public Safety", "School District Average Daily Attendance"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(title))) << title << "\n" << text.toStdString();
    EXPECT_EQ(checksum(), beforeRun);
}

// Blank Certification of every program of Tamsin Valley Unified at P-2: a
// page for each form with a statement, its title and statement on it; the
// funding-model tool, without a statement, is named with the reason.
TEST_F(PrintMenu, BlankCertificationOfEveryProgramPrintsEachFormWithAStatement)
{
    const QString log = runFromMenu("Priya Lindqvist", "2", {{{69005, 0}}, {}, true}, "mnunew_BlankCert");
    QStringList forms = selectedForms();
    EXPECT_TRUE(forms.removeOne("Necessary Small School Funding Model"));
    EXPECT_TRUE(log.contains("\r\nNecessary Small School Funding Model\r\n\t - Not printed: no certification statement for"
                             " this form\r\n\r\n"))
        << log.toStdString();
    for (const QString& form : forms)
        EXPECT_TRUE(log.contains("\r\n" + form + "\r\n\tLEA: 69005\r\n\r\n")) << form.toStdString() << "\n" << log.toStdString();
    ASSERT_EQ(pdf->texts.size(), forms.size());
    for (const QString& page : pdf->texts) {
        const QString text = PdfText::squeezed(page);
        EXPECT_TRUE(text.contains("I hereby certify that the")) << text.toStdString();
        EXPECT_TRUE(text.contains("District: Tamsin Valley Unified")) << text.toStdString();
    }
    EXPECT_EQ(pdf->faults, QStringList());
}

// Blank Reports to a PDF file in a missing folder: the file and the cause
// are told once, and the log says nothing was printed.
TEST_F(PrintMenu, BlankReportsToAFileThatCannotBeWrittenTellItOnce)
{
    struct Case {
        QString contact; // the name, then after a comma what the case is
        Pick picks;
    };
    const Case cases[] = {
        {"Priya Lindqvist", {{{69005, 0}}, {}, true}},
        {"Ines Marlow", {{{68841, 6110027}}, {43, 50}}},
        {"Dana Whitcomb", {{{10413, 0}}, {}, true}},
        {"Priya Lindqvist, no LEA", {{}, {}, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.contact.toStdString());
        program.prompts().clear();
        const QString file = QDir(program.folder()).filePath("missing/blank.pdf");
        const QString log = printToFile(file, [&] { return runFromMenu(c.contact.section(',', 0, 0), "2", c.picks, "mnuNew_BlankReports"); });
        const QString told = "The file " + file + " cannot be written: No such file or directory";
        EXPECT_EQ(program.prompts().messages(), QStringList{told});
        EXPECT_TRUE(log.endsWith(told + "\r\n\r\nNothing was printed.")) << log.toStdString();
        EXPECT_FALSE(QFileInfo::exists(file));
    }
}

// Blank Certification to a PDF file proposes a file named after its run, not
// the file of Certification.
TEST_F(PrintMenu, BlankCertificationProposesAFileNamedAfterItsRun)
{
    const QString file = QDir(program.folder()).filePath("blank certification.pdf");
    const QString log = printToFile(file, [&] {
        return runFromMenu("Priya Lindqvist", "2", {{{69005, 0}}, {}, true}, "mnunew_BlankCert");
    });
    EXPECT_TRUE(log.endsWith("Print Operation Completed.")) << log.toStdString();
    EXPECT_EQ(proposedFile, "Blank Certification - FY 2003-04 P-2.pdf");
    EXPECT_TRUE(PdfText::read(file).contains("I hereby certify that the"));
}

// One click means one thing: the row selector selects the LEA as a click in
// its SELECTED cell does, and the entry screens follow SELECTED through a
// period change and a print run.
TEST_F(PrintMenu, TheRowSelectorSelectsTheLeaAndTheEntryScreensFollowSelected)
{
    logonAs("Priya Lindqvist", "2");
    frmMain window;
    window.open();
    QApplication::processEvents();
    auto* leas = window.findChild<QTableView*>("dgLEA");
    auto* forms = window.findChild<QTableView*>("dgForms");
    auto* hint = window.findChild<QLabel*>("lblBottomCaption");
    auto* model = static_cast<RecordsetModel*>(leas->model());
    const int row = rowOf(leas, 69005, 0);
    ASSERT_GE(row, 0);
    auto shownSelected = [&] { return model->cellValue(row, model->columnOf("SELECTED")).toString(); };
    auto expectScreens = [&](bool active, const char* step) {
        SCOPED_TRACE(step);
        EXPECT_EQ(shownSelected(), active ? "Yes" : "No");
        EXPECT_EQ(forms->isEnabled(), active);
        EXPECT_EQ(window.findChild<QPushButton*>("cmdSelection_0")->isEnabled(), active);
        EXPECT_EQ(hint->isHidden(), active);
    };
    expectScreens(false, "opened");
    pickRow(leas, row);
    expectScreens(true, "SELECTED clicked");
    window.findChild<QAction*>("mnuPeriod_P1")->trigger();
    window.findChild<QAction*>("mnuPeriod_P2")->trigger();
    expectScreens(true, "period changed");
    pickRow(leas, row);
    expectScreens(false, "SELECTED clicked again");

    clickRowSelector(leas, row);
    expectScreens(true, "row selector clicked");
    clickRowSelector(leas, row);
    expectScreens(true, "row selector clicked again");
    pick(forms, "FORM_NO", 21);
    const QString log = statusLogOf([&] { window.findChild<QAction*>("mnuNew_Certification")->trigger(); });
    EXPECT_TRUE(log.contains("\tLEA: 69005 - Certification Letter Generated")) << log.toStdString();
    EXPECT_FALSE(program.prompts().messages().contains("Select one or more LEA(s) and try again"));
    expectScreens(true, "certification printed");
}

// Each command refuses an incomplete selection with its message and prints nothing.
TEST_F(PrintMenu, CommandsRefuseAnIncompleteSelection)
{
    struct Case {
        const char* item;
        Pick picks;
        const char* message;
    };
    const Case cases[] = {
        {"mnuNew_Reports", {{}, {21}}, "Select one or more LEA(s) and try again"},
        {"mnuNew_Certification", {{{69005, 0}}, {}}, "Select one or more program(s) and try again"},
        {"mnuNew_BlankReports", {{{69005, 0}}, {}}, "Select one or more program(s) and try again"},
        {"mnunew_BlankCert", {{}, {}}, "Select one or more LEA(s) and try again"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        program.prompts().clear();
        EXPECT_EQ(runFromMenu("Priya Lindqvist", "2", c.picks, c.item), "");
        EXPECT_EQ(program.prompts().messages().size(), 1);
        EXPECT_TRUE(program.prompts().messages().contains(QString::fromLatin1(c.message)))
            << program.prompts().messages().join("|").toStdString();
    }
    EXPECT_TRUE(pdf->texts.isEmpty());
}

// LEA Status Report > Attendance of Tamsin Valley Unified: its own LEAs only.
TEST_F(PrintMenu, AttendanceStatusOfADistrictShowsItsOwnLeas)
{
    EXPECT_EQ(runFromMenu("Priya Lindqvist", "2", {}, "mnuAttendanceStatus"), "");
    ASSERT_EQ(pdf->texts.size(), 1);
    const QString text = PdfText::squeezed(pdf->text);
    EXPECT_TRUE(text.contains("LEA Programs Status - Attendance")) << text.toStdString();
    EXPECT_TRUE(text.contains("Tamsin Valley Unified")) << text.toStdString();
    EXPECT_FALSE(text.contains("Fennick")) << text.toStdString();
    EXPECT_EQ(pdf->faults, QStringList());
}

// File > Print > Summary on the demo county: the county-operated charter's
// two pages for its own contact, the small high school ROC/P of Harlow Union
// High for the district's contact; every total is the sum of the LEA's rows.
TEST_F(PrintMenu, SummariesOfTheDemoContactsTotalTheirOwnRows)
{
    const auto total = [&](const char* table, const char* column, const char* scope) {
        return ReportFormat::number(
            program.db().scalar(QStringLiteral("SELECT TOTAL(%1) FROM %2 WHERE FISCAL_YEAR = 2003 AND PERIOD_ID = 2 AND %3")
                                    .arg(QLatin1String(column), QLatin1String(table), QLatin1String(scope))),
            "#,##0.00");
    };
    QString log = runFromMenu("Wren Castillo", "2", {{}, {47}}, "mnuNew_SummaryPrint");
    EXPECT_TRUE(log.contains("\tCounty Charter Community School and Special Education ADA\t\t - Report Printed"))
        << log.toStdString();
    ASSERT_EQ(pdf->texts.size(), 2);
    const char* const charter = "SCHOOL_ID = 6110068";
    const QString first = PdfText::squeezed(pdf->texts[0]);
    for (const QString& expected :
         {QString("41 68841 Marrow County Fennick Elementary"), QString("41 68973 Marrow County Pellham Unified"),
          "Elementary " + total("AttCoeCHCcSe", "CountyCommunitySchoolsElemantary", charter) + " "
              + total("AttCoeCHCcSe", "ClassCountyCommunitySchoolsElemantary", charter),
          "Grand Total "
              + total("AttCoeCHCcSe", "CountyCommunitySchoolsElemantary + CountyCommunitySchoolsHigh", charter)})
        EXPECT_TRUE(first.contains(expected)) << expected.toStdString() << "\n" << first.toStdString();
    const QString second = PdfText::squeezed(pdf->texts[1]);
    const QString classTotal = total("AttCoeCHCcSe", "ClassTotalADAElementary + ClassTotalADAHigh", charter);
    EXPECT_TRUE(second.contains("Grand Total ") && second.contains(classTotal + " Veldrane")) << second.toStdString();

    log = runFromMenu("Gus Ferreira", "2", {{}, {95}}, "mnuNew_SummaryPrint");
    EXPECT_TRUE(log.contains("\tSmall High School ROC/P ADA\t - Report Printed")) << log.toStdString();
    ASSERT_EQ(pdf->texts.size(), 3);
    const QString rocp = PdfText::squeezed(pdf->texts[2]);
    QStringList sums;
    for (const char* f : {"PriorYearConcurrentlyEnrolledAnnualROCP", "TotalGrades9to12ADASmallHighSchool",
                          "ConcurrentlyEnrolledAnnualROCPADASmallHighSchool", "NumberROCPCertifiedEmployeesSmallHighSchool"})
        sums << total("RocpSchool", f, "SCHOOL_DISTRICT_ID = 68858");
    for (const QString& expected : {QString("41772 Harlow Basin ROP 68858 Harlow Union High"),
                                    QString("4130017 Harlow High 18.50"), "Sub Total " + sums.join(' '),
                                    "Grand Total " + sums.join(' ')})
        EXPECT_TRUE(rocp.contains(expected)) << expected.toStdString() << "\n" << rocp.toStdString();
    EXPECT_FALSE(rocp.contains("Sedgeport")) << rocp.toStdString();
    EXPECT_EQ(pdf->faults, QStringList());
}
