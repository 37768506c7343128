/*
 * Prints the infant funding reports and the blank infant funding forms against the demo data, with
 * the PDF output swapped for one that keeps each report as text. The fixture sets the global
 * parameters, wires the program and installs that output before a test, then puts the previous
 * output and default globals back. Each test runs a print, compares the returned log and then
 * looks for known phrases in the kept texts.
 */
#include "../printing/PdfText.h"
#include "../printing/PdfTextOutput.h"
#include "support/TestProgram.h"

#include "app/clsGlobalParam.h"
#include "mainwindow/ProgramWiring.h"
#include "printing/BlankReports.h"
#include "printing/PrintState.h"
#include "printing/SelectedReports.h"

#include <gtest/gtest.h>

namespace {

// The program as it starts, its reports kept as text.
class InfantFundingPrintRun : public ::testing::Test {
protected:
    InfantFundingPrintRun()
    {
        gGlobal() = clsGlobalParam();
        gGlobal().ReportYear = 2003;
        gGlobal().ReportPeriod = 1;
        gGlobal().PeriodText = QStringLiteral("P-1");
        gGlobal().UserGroup = 5;
        wireProgram();
        // The plain pointer is taken before the move, because ownership goes to
        // installReportOutput. It may be used only while this output is installed, which is until
        // the destructor puts the previous one back.
        auto output = std::make_unique<PdfTextOutput>(program.folder());
        pdf = output.get();
        previous = installReportOutput(std::move(output));
        gGlobal().CopyTo(window);
    }
    ~InfantFundingPrintRun() override
    {
        installReportOutput(std::move(previous));
        gGlobal() = clsGlobalParam();
        printState() = PrintState{};
    }

    TestProgram program{TestProgram::Data::Demo};
    PdfTextOutput* pdf = nullptr;
    std::unique_ptr<ReportOutput> previous;
    clsGlobalParam window;
};

} // namespace

TEST_F(InfantFundingPrintRun, ReportsOfASelectedSelpaLogEachReport)
{
    PrintLea selpa;
    selpa.county = 41;
    selpa.district = 69005;
    selpa.school = 4101;
    selpa.leaType = QStringLiteral("4101");
    const QString log = SelectedReports::run(program.db(), {{QStringLiteral("Infant Funding"), 102, QStringLiteral("INFANTFUNDING")}},
                                             {selpa}, window, QDateTime::currentDateTime());
    // The heading up to the first blank line is skipped: indexOf finds the four characters of the
    // marker and 4 steps past them. The rest has to match to the last character.
    EXPECT_EQ(log.mid(log.indexOf(QStringLiteral("\r\n\r\n")) + 4),
              QStringLiteral("Infant Funding\r\n"
                             "\tLEA: 69005-4101"
                             "\r\n\t\t Infant Funding Allocation \t - Number of Record(s) Printed = 2"
                             "\r\n\t\t Infant Funding Transfer \t - Number of Record(s) Printed = 2"
                             "\r\n\t\t Infant Funding Justification \t - Number of Record(s) Printed = 1\r\n\r\n\r\n"
                             "\r\n Print Operation Completed."));
    ASSERT_EQ(pdf->texts.size(), 3);
    EXPECT_TRUE(PdfText::squeezed(pdf->texts[0]).contains(QStringLiteral("County: Marrow County Fiscal Year: 2003-04 P-1")));
    EXPECT_TRUE(PdfText::squeezed(pdf->texts[1]).contains(QStringLiteral("Receiving SELPA AU 10363")));
    EXPECT_TRUE(PdfText::squeezed(pdf->texts[2]).contains(QStringLiteral("Half a unit of special day class")));
    EXPECT_EQ(pdf->faults, QStringList());
    EXPECT_TRUE(program.prompts().shown().empty());
}

TEST_F(InfantFundingPrintRun, BlankReportsPrintTheThreeForms)
{
    BlankReports::Lea selpa;
    selpa.county = 41;
    selpa.countyName = QStringLiteral("Marrow County");
    selpa.district = 69005;
    selpa.districtName = QStringLiteral("Tamsin Valley Unified");
    selpa.school = 4101;
    const BlankReports::Program form{QStringLiteral("Infant Funding"), 102, QStringLiteral("INFANTFUNDING"),
                                     QStringLiteral("Special Education Infant Funding")};
    for (const bool noLea : {false, true}) {
        SCOPED_TRACE(noLea);
        // The output goes on collecting between runs, so without the clear the second pass would
        // find six texts instead of three.
        pdf->texts.clear();
        const QString log = BlankReports::run(program.db(), {selpa}, {form}, noLea, window, QDateTime::currentDateTime());
        EXPECT_TRUE(log.contains(QStringLiteral("Selected Program(s)\r\n\r\n\tInfant Funding\r\n\r\nPrint Operation Completed.")))
            << log.toStdString();
        ASSERT_EQ(pdf->texts.size(), 3);
        // With noLea false the SELPA name has to stand on each of the three forms; with noLea true
        // it may stand on none.
        for (const QString& text : pdf->texts)
            EXPECT_EQ(PdfText::squeezed(text).contains(QStringLiteral("SELPA Name Marrow Valley SELPA")), !noLea);
    }
    EXPECT_EQ(pdf->faults, QStringList());
}
