/*
 * Sends the print commands to PDF files whose text the tests can read, and picks grid rows by
 * their key values. The constructor swaps the program's report output for the PDF one and the
 * destructor puts the earlier one back.
 */
#include "PrintCommandsFixture.h"

#include "framework/FormDispatcher.h"
#include "mainwindow/PrintCommands.h"
#include "screens/ProgramPrintRegistration.h"

PrintCommandsFixture::PrintCommandsFixture()
{
    registerProgramPrints();
    auto output = std::make_unique<PdfTextOutput>(pdfFolder.path());
    // The raw pointer is taken before the move, which leaves the unique_ptr empty. The installed
    // output owns the object, so pdf is valid only until the destructor replaces it.
    pdf = output.get();
    previous_ = installReportOutput(std::move(output));
    mainWindowServices().printerCount = [this] { return printers; };
    PrintCommands::registerAll(mainWindowServices().commands);
}

PrintCommandsFixture::~PrintCommandsFixture()
{
    installReportOutput(std::move(previous_));
}

void PrintCommandsFixture::selectForm(int formNo)
{
    for (int row = 0; row < model.forms.formRows(); ++row) {
        // Recordset positions count from 1, grid rows from 0.
        model.forms.rsForm->setAbsolutePosition(row + 1);
        if (model.forms.rsForm->value("FORM_NO").toInt() == formNo) {
            // toggleSelection would turn a selected form off, so a row already marked is left
            // alone.
            if (model.forms.rsForm->value("SELECTED").toString() != "Yes")
                FormDispatcher::toggleSelection(*model.forms.rsForm);
            return;
        }
    }
    FAIL() << "form " << formNo << " is not listed";
}

void PrintCommandsFixture::selectLea(int district, int school)
{
    for (int row = 0; row < model.leas.leaRows(); ++row) {
        model.leas.rsDist->setAbsolutePosition(row + 1);
        if (model.leas.rsDist->value("DISTRICT_ID").toInt() == district && model.leas.rsDist->value("SCHOOL_ID").toInt() == school) {
            model.selection.dgLEA_MouseDown(row, 0);
            model.selection.dgLEA_Click();
            return;
        }
    }
    // Reached only when no row matched. FAIL ends this method, not the test that called it.
    FAIL() << "LEA " << district << "/" << school << " is not listed";
}

QString PrintCommandsFixture::run(const QString& item)
{
    // The log window shows each CR LF as one line break.
    return statusLogOf([&] { mainWindowServices().commands.value(item)(model); }).replace('\n', "\r\n");
}
