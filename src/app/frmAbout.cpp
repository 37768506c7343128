/*
 * Builds a fixed-size dialog that shows the reporting year, title and version, and starts an
 * external system-information program on request. The constructor reads the year from gGlobal
 * once, so an open window does not follow a later change. The button runs StartSysInfo through
 * ErrorBox::guard, and StartSysInfo walks the sysInfoPrograms list until one program starts.
 */
#include "app/frmAbout.h"

#include "app/ErrorBox.h"
#include "app/Product.h"
#include "app/clsGlobalParam.h"
#include "platform/Prompter.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

frmAbout::frmAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint)
{
    setObjectName("frmAbout");
    auto* grid = new QGridLayout(this);
    auto* picture = new QFrame(this);
    picture->setObjectName("Picture3");
    picture->setFrameShape(QFrame::Panel);
    picture->setMinimumWidth(300);
    auto* left = new QVBoxLayout(picture);
    auto label = [&](const char* name) {
        auto* l = new QLabel(picture);
        l->setObjectName(name);
        left->addWidget(l);
        return l;
    };
    lblFiscalYear = label("lblFiscalYear");
    Label7 = label("Label7");
    Label6 = label("Label6");
    lblVersion = label("lblVersion");
    left->addStretch();
    // The panel spans three rows; row 0 takes the spare height, which keeps the two buttons at the
    // bottom right.
    grid->addWidget(picture, 0, 0, 3, 1);
    cmdOK = new QPushButton("OK", this);
    cmdOK->setObjectName("cmdOK");
    cmdSysInfo = new QPushButton("&System Info...", this);
    cmdSysInfo->setObjectName("cmdSysInfo");
    grid->setRowStretch(0, 1);
    grid->addWidget(cmdOK, 1, 1);
    grid->addWidget(cmdSysInfo, 2, 1);
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdSysInfo, &QPushButton::clicked, this, [this] { cmdSysInfo_Click(); });

    const int year = gGlobal().ReportYear;
    // The last two digits of the following year: 2003 gives "2003 - 04".
    lblFiscalYear->setText(QStringLiteral("%1 - %2").arg(year).arg(QString::number(year + 1).right(2)));
    QFont big = Label7->font();
    big.setPointSize(24);
    Label7->setFont(big);
    Label7->setText(kProductTitle);
    setWindowTitle(kProductTitle);
    lblVersion->setText(QStringLiteral("Version %1-%2").arg(year).arg(versionText()));
    Label6->setText("Quillmere Division");
}

QStringList& frmAbout::sysInfoPrograms()
{
    // The list is static and handed out by reference, so a change made by a caller holds for later
    // clicks.
    static QStringList programs = {"hardinfo2", "hardinfo", "gnome-system-monitor", "plasma-systemmonitor"};
    return programs;
}

void frmAbout::cmdSysInfo_Click()
{
    ErrorBox::guard("frmAbout", "cmdSysInfo_Click", [this] { StartSysInfo(); });
}

void frmAbout::StartSysInfo()
{
    for (const QString& program : sysInfoPrograms()) {
        const QString path = QStandardPaths::findExecutable(program);
        // A program that is found but fails to start does not end the search; the message appears
        // after the whole list has failed.
        if (!path.isEmpty() && QProcess::startDetached(path, {}))
            return;
    }
    prompter().message(QStringLiteral("System information is unavailable at this time"), kProductTitle,
                       Prompter::Icon::None, Prompter::Buttons::Ok);
}
