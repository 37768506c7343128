/*
 * Runs the ASCII export of a single program from the main window. It validates the selection,
 * saves the positions of both lists, locks the window, asks for a file name and passes the request
 * to AsciiExport. After the lock, the early return and the normal end both go through restore(),
 * which unlocks the window and brings back the LEA row. Export and database errors are turned into
 * messages here, so restore() still follows them.
 */
#include "mainwindow/AsciiExportCommand.h"

#include "app/Product.h"
#include "app/frmStatus.h"
#include "data/DbError.h"
#include "exchange/AsciiExport.h"
#include "mainwindow/MainWindowModel.h"
#include "platform/FilterSuffix.h"
#include "platform/Prompter.h"

namespace {
// The main window as the other tool commands leave it.
void restore(MainWindowModel& m, int leaPosition)
{
    m.controls.leaWidths["CORRECTED"] = MenuRules::correctedMode(m.menu) ? 1100 : 0;
    m.setWindowEnabled(true);
    // Positions are 1-based while moveLEA() takes a 0-based row, so position 3 becomes row 2. A
    // position beyond the end of the list is skipped.
    if (leaPosition > 0 && leaPosition <= m.leas.leaRows())
        m.leas.moveLEA(leaPosition - 1);
    MenuRules::hideNeverOffered(m.menu);
    emit m.changed();
}

std::vector<ExportLea> leasOf(const std::vector<QStringList>& selected)
{
    // QStringList::value gives an empty text for a column the row lacks, so a short row does not
    // fail here.
    std::vector<ExportLea> leas;
    for (const QStringList& row : selected)
        leas.push_back({row.value(4), row.value(0), row.value(1)});
    return leas;
}
}

void AsciiExportCommand::mnuNew_ExportASCII_Click(MainWindowModel& m)
{
    const QDateTime start = QDateTime::currentDateTime();
    // Read before ValidateSelection, so that restore() gets the row that was current when the
    // command began.
    const int leaPosition = MainWindowModel::positionOf(m.leas.rsDist.get());
    if (!m.selection.ValidateSelection(true, true)) {
        restore(m, leaPosition);
        return;
    }
    if (leaPosition < 0) {
        prompter().critical(QStringLiteral("Operation not valid. Cannot continue"), kProductTitle);
        return;
    }
    m.forms.SavedFormPosition = MainWindowModel::positionOf(m.forms.rsForm.get());
    m.leas.SavedLEAPosition = leaPosition;
    // The counters are cleared before the two calls below, and mintProgramCount is read after them
    // to require exactly one program.
    m.selection.mintLEACount = m.selection.mintProgramCount = 0;
    m.setWindowEnabled(false);
    const std::vector<QStringList> leas = m.selection.GetSelected();
    const std::vector<QStringList> programs = m.selection.GetSelectedProgram();
    if (m.selection.mintProgramCount != 1) {
        prompter().inform(m.selection.mintProgramCount == 0 ? QStringLiteral("Select a program and try again")
                                                            : QStringLiteral("Only one program can be selected for export. Try again"),
                          kProductTitle);
        restore(m, leaPosition);
        return;
    }
    // front() needs a non-empty list; the count of exactly one checked above stands for that.
    const QStringList& program = programs.front();
    const QString name = AsciiExport::cleanDisplayName(program.value(0));
    const QString filter = QStringLiteral("Text (*.txt)|*.txt");
    const auto chosen = prompter().saveFile(QStringLiteral("Save As"), withFilterSuffix(gGlobal().ExportPath() + name, filter),
                                            filter);
    // The suffix is applied again because the user may have typed another name in the dialog. A
    // cancelled dialog leaves path empty, so the export is skipped without a message.
    const std::optional<QString> path = chosen ? std::optional(withFilterSuffix(*chosen, filter)) : std::nullopt;
    if (path && !path->isEmpty()) {
        const clsGlobalParam& g = gGlobal();
        const AsciiExportRequest request{program.value(2), program.value(1).toInt(), *path, g.ReportYear,
                                         g.ReportPeriod, leasOf(leas)};
        try {
            const AsciiExportResult result = AsciiExport::ExportAsciiProgram(m.db(), request);
            TransferStatus(AsciiExport::statusLog(result, start, QDate::currentDate(), *path, name));
        } catch (const AsciiExportError& e) {
            prompter().critical(QString::fromUtf8(e.what()), kProductTitle);
        } catch (const DbError& e) {
            prompter().critical(QStringLiteral("The export failed: ") + e.message(), kProductTitle);
        }
    }
    restore(m, leaPosition);
}
