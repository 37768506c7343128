/*
 * Keeps a run's log in a read-only text box that saving and printing both read back through
 * logText(), so they give the text the window holds. Saving asks for a path and writes the text
 * with CR LF line ends; printing lays it out in a document that goes to a printer or to a PDF
 * file. The title is set once, in the constructor, from the global parameter object, and is handed
 * on to the print job and the PDF file. TransferStatus runs the window modally, so its caller goes
 * on only after the window has closed.
 */
#include "app/frmStatus.h"

#include "app/ErrorBox.h"
#include "app/MainWindowAccess.h"
#include "app/Product.h"
#include "app/ProgramPrinter.h"
#include "app/clsGlobalParam.h"
#include "platform/FileError.h"
#include "platform/OwnerOnlyFile.h"
#include "platform/Prompter.h"
#include "platform/SyncedPdfFile.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>

frmStatus::frmStatus(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowCloseButtonHint | Qt::WindowTitleHint)
{
    setObjectName("frmStatus");
    Label2 = new QLabel("Status for", this);
    Label2->setObjectName("Label2");
    txtStatus = new QPlainTextEdit(this);
    txtStatus->setObjectName("txtStatus");
    txtStatus->setReadOnly(true);
    // Long lines wrap at the window's width, which the user can change.
    txtStatus->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    // Each call adds its button to the row behind the stretch, so the order of the three calls
    // below is the order from left to right.
    auto button = [this, buttons](const char* name, const char* text) {
        auto* b = new QPushButton(QString::fromLatin1(text), this);
        b->setObjectName(name);
        b->setFixedSize(81, 21);
        buttons->addWidget(b);
        return b;
    };
    cmdSave = button("cmdSave", "&Save");
    cmdPrint = button("cmdPrint", "&Print");
    cmdClose = button("cmdClose", "Clos&e");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 6);
    layout->addWidget(Label2);
    layout->addWidget(txtStatus, 1);
    layout->addLayout(buttons);
    resize(563, 439);
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
    // After a logout the logon identity still holds the user who left.
    setWindowTitle(caption(gGlobal(), MainWindowAccess::shown()));
}

QString frmStatus::caption(const clsGlobalParam& gp, bool loggedOn)
{
    const QString sep = QStringLiteral(" \\ ");
    QString text = QStringLiteral("Status ") + sep + gp.FiscalYearText + sep + gp.PeriodText + sep;
    if (!loggedOn)
        return text;
    text += gp.LogonCountyName;
    if (gp.LogonUserGroup == 3)
        text += sep + gp.LogonDistrictName;
    else if (gp.LogonUserGroup == 4)
        text += sep + gp.LogonDistrictName + sep + gp.SchoolName;
    return text;
}

void frmStatus::setLogText(const QString& text)
{
    txtStatus->setPlainText(text);
}

QString frmStatus::logText() const
{
    return txtStatus->toPlainText();
}

bool frmStatus::writeFile(const QString& path) const
{
    QFile file(path);
    if (!openOwnerOnly(file))
        return false;
    QString text = logText();
    // Existing CR LF pairs are first reduced to LF; without that step the second replacement would
    // turn them into CR CR LF.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace('\n', QStringLiteral("\r\n"));
    const QByteArray bytes = (text + QStringLiteral("\r\n")).toLocal8Bit();
    // A short write counts as failure. QFile buffers its output, so a write error may show up only
    // at the flush.
    return file.write(bytes) == bytes.size() && file.flush();
}

void frmStatus::cmdSave_Click()
{
    ErrorBox::guardData(QStringLiteral("saved"), "frmStatus", "cmdSave_Click", [this] {
        const auto path = prompter().saveFile(QStringLiteral("Save As"), gGlobal().ExportPath(),
                                              QStringLiteral("Text (*.txt)|*.txt"));
        if (!path)
            return;
        // The same path is tried again for as long as the user answers OK; another answer leaves
        // the file unsaved.
        while (!writeFile(*path)) {
            if (prompter().message(QStringLiteral("Unable to write to file. It may be in use or write protected. Try again"),
                                   kProductTitle, Prompter::Icon::Question, Prompter::Buttons::OkCancel)
                != Prompter::Answer::Ok)
                return;
        }
    });
}

// The PDF file is written whole or not at all; a file that cannot be
// written is told with its name and the cause.
void frmStatus::printToFile(QTextDocument& doc, const QPrinter& printer)
{
    try {
        // commit() comes after the whole document is drawn; a FileError on the way skips it and is
        // told here, so it does not reach the guard in cmdPrint_Click.
        SyncedPdfFile pdf(printer.outputFileName(), printer.resolution(), windowTitle());
        doc.print(&pdf.writer());
        pdf.commit();
    } catch (const FileError& e) {
        prompter().inform(e.message(), kProductTitle);
    }
}

void frmStatus::cmdPrint_Click()
{
    ErrorBox::guard("frmStatus", "cmdPrint_Click", [this] {
        QPrinter printer(QPrinter::HighResolution);
        if (!ProgramPrinter::prepareJob(printer, windowTitle()))
            return;
        QTextDocument doc;
        // Works on a copy of the box's font, so the changed style strategy does not alter the
        // window.
        QFont font = txtStatus->font();
        font.setStyleStrategy(QFont::PreferNoShaping);
        doc.setDefaultFont(font);
        doc.setPlainText(logText() + QStringLiteral("\n"));
        if (printer.outputFormat() == QPrinter::PdfFormat) {
            printToFile(doc, printer);
            return;
        }
        doc.print(&printer);
        // QTextDocument::print returns nothing, so a failed job can be seen only from the
        // printer's state.
        if (printer.printerState() == QPrinter::Error)
            prompter().inform(ProgramPrinter::problemText(), kProductTitle);
    });
}

void TransferStatus(const QString& text)
{
    frmStatus window;
    window.setLogText(text);
    window.exec();
}
