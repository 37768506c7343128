#include "app/frmStatus.h"

#include "app/ErrorBox.h"
#include "app/Product.h"
#include "app/ProgramPrinter.h"
#include "app/clsGlobalParam.h"
#include "platform/OwnerOnlyFile.h"
#include "platform/Prompter.h"

#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTextDocument>

frmStatus::frmStatus(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint)
{
    setObjectName("frmStatus");
    setFixedSize(563, 439);
    Label2 = new QLabel("Status for", this);
    Label2->setObjectName("Label2");
    Label2->move(12, 12);
    Label2->adjustSize();
    txtStatus = new QPlainTextEdit(this);
    txtStatus->setObjectName("txtStatus");
    txtStatus->setGeometry(16, 32, 529, 369);
    txtStatus->setReadOnly(true);
    txtStatus->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto button = [this](const char* name, const char* text, int left) {
        auto* b = new QPushButton(QString::fromLatin1(text), this);
        b->setObjectName(name);
        b->setGeometry(left, 412, 81, 21);
        return b;
    };
    cmdSave = button("cmdSave", "&Save", 292);
    cmdPrint = button("cmdPrint", "&Print", 380);
    cmdClose = button("cmdClose", "Clos&e", 468);
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
    setWindowTitle(caption(gGlobal()));
}

QString frmStatus::caption(const clsGlobalParam& gp)
{
    const QString sep = QStringLiteral(" \\ ");
    QString text = QStringLiteral("Status ") + sep + gp.FiscalYearText + sep + gp.PeriodText + sep + gp.LogonCountyName;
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
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace('\n', QStringLiteral("\r\n"));
    const QByteArray bytes = (text + QStringLiteral("\r\n")).toLocal8Bit();
    return file.write(bytes) == bytes.size() && file.flush();
}

void frmStatus::cmdSave_Click()
{
    ErrorBox::guard("frmStatus", "cmdSave_Click", [this] {
        const auto path = prompter().saveFile(QStringLiteral("Save As"), QString(), QStringLiteral("Text (*.txt)|*.txt"));
        if (!path)
            return;
        while (!writeFile(*path)) {
            if (prompter().message(QStringLiteral("Unable to write to file. It may be in use or write protected. Try again"),
                                   kProductTitle, Prompter::Icon::Question, Prompter::Buttons::OkCancel)
                != Prompter::Answer::Ok)
                return;
        }
    });
}

void frmStatus::cmdPrint_Click()
{
    ErrorBox::guard("frmStatus", "cmdPrint_Click", [this] {
        if (ProgramPrinter::installed().isEmpty()) {
            prompter().inform(QStringLiteral("Cannot print due to a problem with the current printer setup.\r\n"
                                             "Try one or more of the following:\r\n"
                                             "*Check the printer by printing a test page from Windows.\r\n"
                                             "*Make sure the printer is turned on and online.\r\n"
                                             "*Reinstall the printer driver."),
                              kProductTitle);
            return;
        }
        QTextDocument doc;
        QFont font = txtStatus->font();
        font.setStyleStrategy(QFont::PreferNoShaping);
        doc.setDefaultFont(font);
        doc.setPlainText(logText() + QStringLiteral("\n"));
        doc.print(&ProgramPrinter::printer());
    });
}

void TransferStatus(const QString& text)
{
    frmStatus window;
    window.setLogText(text);
    window.exec();
}
