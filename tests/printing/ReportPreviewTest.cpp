/*
 * Drives the report preview window and the PDF printing path from a filled status report to the
 * finished file, then reads the file back for page counts, page sizes and text. Answers are queued
 * in the test program's prompter before a print call, because the dialogs run inside that call,
 * and the prompts shown are checked afterwards. A PrintCommand scope gathers its reports into one
 * file, so files are examined after the scope closes. The program printer and the installed report
 * output are shared by the whole process; tests that change them put them back at the end.
 */
#include "PdfText.h"
#include "support/SmallDisk.h"
#include "support/TestProgram.h"

#include "app/ProgramPrinter.h"
#include "printing/ReportOutput.h"

#include "printing/ReportLayout.h"
#include "printing/ReportPreview.h"
#include "printing/rptStatus.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <csignal>
#include <iostream>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace {

Field field(const QString& name)
{
    Field f;
    f.name = name;
    f.type = JetType::Text;
    return f;
}

// The status report of three pages, filled.
void fillThreePages(rptStatus& report)
{
    // 45 schools fall into five groups by integer division: i / 10 puts rows 0 to 9 in District 0
    // and rows 40 to 44 in District 4, so the last group has five schools.
    Recordset rs({field(QStringLiteral("school_district_name")), field(QStringLiteral("school_name"))});
    for (int i = 0; i < 45; ++i)
        rs.appendFetchedRow({QStringLiteral("District %1").arg(i / 10), QStringLiteral("School %1").arg(i)});
    rs.finishFetch();
    // The recordset carries just the two name fields, so the boxes listed by columns() are hidden
    // in Section1 and the names are what the pages show.
    for (const auto& c : rptStatus::columns())
        report.control(QStringLiteral("Section1"), QString::fromLatin1(c.box)).setVisible(false);
    report.setDataSource(ShapedRecordset::group(rs, {QStringLiteral("school_district_name")}, QStringLiteral("Command1")));
}

ReportDocument threePages()
{
    rptStatus report;
    fillThreePages(report);
    return ReportLayout::build(report);
}

// The program's printer set to print to a PDF file, as Printer Set-up's
// "Print to File (PDF)" leaves it.
QString choosePdfPrinter(const QTemporaryDir& dir)
{
    // The reset comes first so that settings left by an earlier test do not carry over. The
    // returned name is the one chosen in set-up, which a later print may replace with the report's
    // own name in the same folder.
    ProgramPrinter::reset();
    QPrinter& printer = ProgramPrinter::printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("printed.pdf"));
    return printer.outputFileName();
}

TEST(ReportPreviewWindow, PageButtonsAndZoom)
{
    TestProgram program(TestProgram::Data::SchemaOnly);
    ReportPreview preview(threePages());
    preview.show();
    // With at least three pages, the page reached by Previous from the end differs from both the
    // first and the last page, so the button checks below cannot pass by coincidence.
    ASSERT_GE(preview.pageCount(), 3);
    auto* next = preview.findChild<QPushButton*>(QStringLiteral("cmdNextPage"));
    auto* previous = preview.findChild<QPushButton*>(QStringLiteral("cmdPreviousPage"));
    auto* first = preview.findChild<QPushButton*>(QStringLiteral("cmdFirstPage"));
    auto* last = preview.findChild<QPushButton*>(QStringLiteral("cmdLastPage"));
    auto* page = preview.findChild<QLabel*>(QStringLiteral("lblPage"));
    auto* zoom = preview.findChild<QComboBox*>(QStringLiteral("cboZoom"));
    ASSERT_TRUE(next && previous && first && last && page && zoom);

    const QString count = QString::number(preview.pageCount());
    EXPECT_EQ(page->text(), QStringLiteral("Page 1 of ") + count);
    EXPECT_FALSE(previous->isEnabled());
    next->click();
    // currentPage() counts from 0 while the label counts from 1, so index 1 reads "Page 2 of" the
    // total.
    EXPECT_EQ(preview.currentPage(), 1);
    EXPECT_EQ(page->text(), QStringLiteral("Page 2 of ") + count);
    last->click();
    EXPECT_EQ(preview.currentPage(), preview.pageCount() - 1);
    EXPECT_FALSE(next->isEnabled());
    previous->click();
    EXPECT_EQ(preview.currentPage(), preview.pageCount() - 2);
    first->click();
    EXPECT_EQ(preview.currentPage(), 0);

    // landscape letter at 96 dpi: 11 x 8.5 inches
    EXPECT_EQ(preview.pageImage().size(), QSize(1056, 816));
    // The entry is found by its stored percentage, not by its position or wording. At 200 both
    // sides double, from 1056 x 816 to 2112 x 1632.
    zoom->setCurrentIndex(zoom->findData(200));
    EXPECT_EQ(preview.zoom(), 200);
    EXPECT_EQ(preview.pageImage().size(), QSize(2112, 1632));
    // This goes the other way: setting the zoom in code must also move the combo box. At 50 the
    // image halves to 528 x 408.
    preview.setZoom(50);
    EXPECT_EQ(zoom->currentData().toInt(), 50);
    EXPECT_EQ(preview.pageImage().size(), QSize(528, 408));
}

TEST(ReportPreviewWindow, PrintWithoutASystemPrinterProposesTheReportsOwnPdfFile)
{
    // The expectations below hold for a machine without printers, where the PDF entry is what the
    // program can offer.
    if (!QPrinterInfo::availablePrinters().isEmpty())
        GTEST_SKIP() << "a printer is installed";
    TestProgram program(TestProgram::Data::SchemaOnly);
    ProgramPrinter::reset();
    EXPECT_TRUE(ProgramPrinter::installed().contains(ProgramPrinter::pdfPrinterName()));
    ReportPreview preview(threePages());
    // No answer is queued, so the printer dialog counts as cancelled: the proposal is recorded but
    // no file may appear.
    preview.findChild<QPushButton*>(QStringLiteral("cmdPrint"))->click();
    ASSERT_EQ(program.prompts().shown().size(), 1u) << program.prompts().lastMessage().toStdString();
    EXPECT_EQ(program.prompts().shown()[0].kind, "printer");
    EXPECT_EQ(program.prompts().shown()[0].text, program.folder() + "/Export/LEA Status Report.pdf");
    EXPECT_FALSE(QFileInfo::exists(program.folder() + "/Export/LEA Status Report.pdf")) << "the dialog was cancelled";
    ProgramPrinter::reset();
}

TEST(ReportPreviewWindow, PrintGoesToTheReportsPdfFileInTheFolderChosenInPrinterSetup)
{
    TestProgram program(TestProgram::Data::SchemaOnly);
    QTemporaryDir dir;
    const QString chosen = choosePdfPrinter(dir);
    ReportPreview preview(threePages());
    // The acceptance must be queued before the click, since the dialog is answered while the click
    // is being handled.
    program.prompts().answerPrinter(true);
    preview.findChild<QPushButton*>(QStringLiteral("cmdPrint"))->click();
    const QString pdf = dir.filePath("LEA Status Report.pdf");
    ASSERT_TRUE(QFileInfo::exists(pdf)) << program.prompts().lastMessage().toStdString();
    // From the set-up choice just the folder is used: printed.pdf is not created, and the report's
    // title names the file beside it.
    EXPECT_FALSE(QFileInfo::exists(chosen));
    EXPECT_TRUE(PdfText::read(pdf).contains("School 1"));
    // PDF sizes are in points, 72 to the inch, so landscape letter is 11 x 72 = 792 wide and 8.5 x
    // 72 = 612 high.
    EXPECT_EQ(PdfText::pageSize(pdf), "792 x 612") << "the report's own orientation";
    ProgramPrinter::reset();
}

TEST(ReportOutputPrinting, PrintingWithoutPreviewAsksForThePdfFileAndLeavesTheOrientation)
{
    TestProgram program(TestProgram::Data::SchemaOnly);
    QTemporaryDir dir;
    choosePdfPrinter(dir);
    // The printer must start as portrait; otherwise the check at the end could not show that a
    // landscape report left the setting alone.
    ASSERT_EQ(ProgramPrinter::orientation(), QPageLayout::Portrait);
    rptStatus report;
    fillThreePages(report);
    const QString pdf = dir.filePath("status.pdf");
    // The name is answered without a suffix, and the file is expected as status.pdf.
    program.prompts().answerText(dir.filePath("status"));
    QtReportOutput().print(report);
    ASSERT_TRUE(QFileInfo::exists(pdf)) << program.prompts().lastMessage().toStdString();
    ASSERT_EQ(program.prompts().shown().size(), 1u);
    EXPECT_EQ(program.prompts().shown()[0].kind, "save");
    EXPECT_EQ(program.prompts().shown()[0].text, dir.filePath("LEA Status Report.pdf"));
    EXPECT_EQ(PdfText::pageSize(pdf), "792 x 612");
    EXPECT_EQ(ProgramPrinter::orientation(), QPageLayout::Portrait);
    ProgramPrinter::reset();
}

TEST(ReportOutputPrinting, ReportsOfOnePrintCommandGoToOnePdfFileAndTheNextCommandAsksBeforeReplacingIt)
{
    TestProgram program(TestProgram::Data::SchemaOnly);
    QTemporaryDir dir;
    choosePdfPrinter(dir);
    const QString pdf = dir.filePath("both.pdf");
    // The output is swapped for the whole process. The former one is kept here and must be
    // installed again at the end, or later tests would print through this one.
    auto previous = installReportOutput(std::make_unique<QtReportOutput>());
    rptStatus landscape;
    fillThreePages(landscape);
    rptStatus portrait;
    fillThreePages(portrait);
    portrait.setOrientation(QPageLayout::Portrait);
    // The page counts are taken from separate layouts beforehand, to locate the page where the
    // second report begins in the joined file.
    const int first = ReportLayout::build(landscape).pageCount();
    const int second = ReportLayout::build(portrait).pageCount();
    ASSERT_GT(first, 1);
    ASSERT_GT(second, 1);
    // A single answer is queued for two reports, so a second file dialog would find none.
    program.prompts().answerText(pdf);
    {
        // The inner scopes matter: the PDF is read after the command object is gone, when the file
        // is complete.
        PrintCommand command;
        reportOutput().print(landscape);
        // Locals are destroyed in reverse order, so this one ends before the command it joined,
        // and its end must not split the file.
        PrintCommand inner; // joins the open command
        reportOutput().print(portrait);
    }
    ASSERT_EQ(program.prompts().shown().size(), 1u) << "one file for the command";
    EXPECT_EQ(PdfText::pageCount(pdf), first + second);
    EXPECT_EQ(PdfText::pageSize(pdf, 1), "792 x 612");
    EXPECT_EQ(PdfText::pageSize(pdf, first), "792 x 612");
    // Page numbers here count from 1, so first + 1 is the opening page of the portrait report.
    EXPECT_EQ(PdfText::pageSize(pdf, first + 1), "612 x 792") << "each report keeps its own orientation";
    EXPECT_EQ(PdfText::pageSize(pdf, first + second), "612 x 792");

    // The next command proposes its own name in the same folder; naming the
    // file just written asks before replacing it, and No asks for another.
    program.prompts().clear();
    const QString later = dir.filePath("later.pdf");
    // The three answers are used in the order queued: the existing name, No to replacing it, then
    // a new name. They match the three prompts checked below.
    program.prompts().answerText(pdf);
    program.prompts().answer(Prompter::Answer::No);
    program.prompts().answerText(later);
    {
        PrintCommand command;
        reportOutput().print(portrait);
    }
    const auto& shown = program.prompts().shown();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].kind, "save");
    EXPECT_EQ(shown[0].text, dir.filePath("LEA Status Report.pdf"));
    EXPECT_EQ(shown[1].text, QDir::toNativeSeparators(pdf) + " already exists.\nDo you want to replace it?");
    // No is the default, so pressing Enter at the question cannot destroy the existing file.
    EXPECT_EQ(shown[1].defaultButton, Prompter::Answer::No);
    EXPECT_EQ(shown[2].kind, "save");
    EXPECT_EQ(PdfText::pageCount(pdf), first + second) << "the first file is kept";
    EXPECT_EQ(PdfText::pageCount(later), second);

    // Yes replaces it.
    program.prompts().answerText(pdf);
    program.prompts().answer(Prompter::Answer::Yes);
    {
        PrintCommand command;
        reportOutput().print(portrait);
    }
    // The count equals the second report alone, which shows that the old pages were replaced and
    // not added to.
    EXPECT_EQ(PdfText::pageCount(pdf), second);
    installReportOutput(std::move(previous));
    ProgramPrinter::reset();
}

TEST(ReportOutputPrinting, ACancelledFileOrAFailingPrinterIsToldOncePerCommand)
{
    TestProgram program(TestProgram::Data::SchemaOnly);
    QTemporaryDir dir;
    choosePdfPrinter(dir);
    auto previous = installReportOutput(std::make_unique<QtReportOutput>());
    rptStatus report;
    fillThreePages(report);
    {
        // With no answer queued the first print is cancelled, and the second print of the same
        // command must remember that instead of asking again.
        PrintCommand command; // the file dialog cancelled
        reportOutput().print(report);
        reportOutput().print(report);
    }
    ASSERT_EQ(program.prompts().shown().size(), 1u);
    EXPECT_EQ(program.prompts().shown()[0].kind, "save");

    program.prompts().clear();
    // The folder "missing" is never created, so opening the file fails whatever rights the user
    // has.
    program.prompts().answerText(dir.filePath("missing/report.pdf"));
    {
        PrintCommand command;
        reportOutput().print(report);
        reportOutput().print(report);
    }
    ASSERT_EQ(program.prompts().messages().size(), 1) << "the file cannot be written";
    EXPECT_EQ(program.prompts().lastMessage(),
              "The file " + dir.filePath("missing/report.pdf") + " cannot be written: No such file or directory");
    installReportOutput(std::move(previous));
    ProgramPrinter::reset();
}

// Keeps every file this process writes below a size while it lives: a write
// past it fails with "File too large" instead of ending the process.
class FileSizeLimit {
public:
    // Only the soft limit is lowered. The hard limit stays as it was, so the destructor can raise
    // the soft one again without special rights.
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        // The signal is ignored before the limit drops. By default SIGXFSZ ends the process; when
        // it is ignored, the write returns the error EFBIG instead.
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved_;
        limited.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    // The limit is lifted before the old handler returns, so no write can meet the low limit while
    // the default action is in force.
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    // A copy would restore the limit and the handler a second time, possibly while the original
    // still needs them.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};

// A file that cannot be opened gives an empty array, the same as an empty file; comparing with
// "kept" fails for both.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The program's printer set to print to a PDF file, a status report of
// three pages, and the program's own output in place.
class PrintToPdfFile : public ::testing::Test {
protected:
    // The members, including the swapped output in previous_, are initialised before this body
    // runs, so dir and report are ready for use here.
    PrintToPdfFile()
    {
        choosePdfPrinter(dir);
        fillThreePages(report);
    }
    // This body runs before the members are destroyed, so the former output is back in place while
    // the report, the folder and the program still exist.
    ~PrintToPdfFile() override
    {
        installReportOutput(std::move(previous_));
        ProgramPrinter::reset();
    }

    TestProgram program{TestProgram::Data::SchemaOnly};
    QTemporaryDir dir;
    rptStatus report;

private:
    std::unique_ptr<ReportOutput> previous_ = installReportOutput(std::make_unique<QtReportOutput>());
};

TEST_F(PrintToPdfFile, AFileThatCannotBeWrittenIsToldWithItsCauseAndNothingCountsAsPrinted)
{
    SmallDisk small;
    // A directory takes the name of the PDF, so opening it for writing fails with "Is a
    // directory".
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.pdf"));
    struct Case {
        const char* name;
        QString folder;
        QString file;
        const char* cause;
        bool onSmallDisk;
        rlim_t sizeLimit; // 0: none
        bool replacesAFile;
    };
    // The first two targets cannot be opened as files at all. The last two can be started but run
    // out of room, and those are the cases where an older file must survive.
    const Case cases[] = {
        {"missing folder", dir.filePath("missing"), "report.pdf", "No such file or directory", false, 0, false},
        {"name of a folder", dir.path(), "folder.pdf", "Is a directory", false, 0, false},
        {"file size limit", dir.path(), "limited.pdf", "File too large", false, 8192, true},
        {"full disk", small.path(), "full.pdf", "No space left on device", true, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Mounting a small file system may not be possible on this machine. Only this case is
        // passed over, and the loop goes on with the rest.
        if (c.onSmallDisk && !small.available()) {
            std::cout << "[  SKIPPED ] " << c.name << ": no small file system can be mounted here\n";
            continue;
        }
        const QString target = QDir(c.folder).filePath(c.file);
        // The old file is written in its own scope, so it is flushed and closed before printing
        // starts, and also before the size limit applies.
        if (c.replacesAFile) {
            QFile old(target);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("kept");
        }
        program.prompts().clear();
        program.prompts().answerText(target);
        // The folder named folder.pdf exists as well, so that case meets the replace question too.
        if (QFileInfo::exists(target))
            program.prompts().answer(Prompter::Answer::Yes); // replace what is there
        QString log;
        {
            // Declared before the command, the limit is destroyed after it, so whatever the
            // command does when it ends still runs under the limit. A size of 0 leaves the pointer
            // null and sets no limit.
            std::unique_ptr<FileSizeLimit> limit = c.sizeLimit ? std::make_unique<FileSizeLimit>(c.sizeLimit) : nullptr;
            PrintCommand command;
            reportOutput().print(report);
            reportOutput().print(report);
            // The log is asked for while the command is still open, so the outcome of the file
            // must be known by then. On failure the closing text about two records gives way to
            // the cause and "Nothing was printed."
            log = command.log("Heading\r\n", "Number of Record(s) Printed = 2\r\n");
        }
        const QString told = "The file " + target + " cannot be written: " + c.cause;
        EXPECT_EQ(log, "Heading\r\n" + told + "\r\n\r\nNothing was printed.");
        EXPECT_EQ(program.prompts().lastMessage(), told);
        EXPECT_EQ(program.prompts().messages().filter("cannot be written").size(), 1) << "told once";
        if (c.replacesAFile)
            EXPECT_EQ(contentOf(target), "kept") << "the file there is kept";
        else
            EXPECT_FALSE(QFileInfo(target).isFile());
        // Hidden files are listed too, so a work file whose name begins with a dot would also be
        // found.
        EXPECT_EQ(QDir(c.folder).entryList({"*.part*"}, QDir::Files | QDir::Hidden), QStringList()) << "no work file left";
    }
}

TEST_F(PrintToPdfFile, ACommandWhoseFileIsWrittenKeepsItsLog)
{
    const QString pdf = dir.filePath("written.pdf");
    program.prompts().answerText(pdf);
    QString log;
    {
        PrintCommand command;
        EXPECT_TRUE(reportOutput().print(report));
        log = command.log("Heading\r\n", "Printed\r\n");
    }
    EXPECT_EQ(log, "Heading\r\nPrinted\r\n");
    EXPECT_EQ(PdfText::pageCount(pdf), ReportLayout::build(report).pageCount());
    // messages() leaves out the save dialog, which shown() does record, so an empty list means
    // that no error or question appeared.
    EXPECT_TRUE(program.prompts().messages().isEmpty()) << program.prompts().lastMessage().toStdString();
}

} // namespace
