/*
 * Runs the logon step: it lists the contacts, turns the chosen one into the identity held in
 * gGlobal and hands over to the next window. The constructor builds the widgets and then fills
 * them from the shared connection, which must exist by then. A new contact's name arrives through
 * programTexts, left there by frmNewUser. Each hand-over shows the next window before this one
 * closes. EndProgram is the way out: it closes the windows, then the connection, then the event
 * loop.
 */
#include "app/frmLogon.h"

#include "app/AppHooks.h"
#include "app/ContactsTable.h"
#include "app/DataCombo.h"
#include "app/ErrorBox.h"
#include "app/LogonProcess.h"
#include "app/Product.h"
#include "app/ProgramTexts.h"
#include "app/clsGlobalParam.h"
#include "app/frmNewUser.h"
#include "app/modWinHelp.h"
#include "data/DbError.h"
#include "data/clsMyAdoUtils.h"
#include "platform/Prompter.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QString yearText(int year)
{
    // The year after is cut to two digits: 1999 gives "1999 - 00".
    return QStringLiteral("%1 - %2").arg(year).arg(QString::number(year + 1).right(2));
}
}

frmLogon::frmLogon(QWidget* parent) : QDialog(parent)
{
    // Form_Load writes to widgets that build creates, so the order matters.
    build();
    Form_Load();
}

void frmLogon::showModeless()
{
    auto* w = new frmLogon;
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
}

std::function<void()>& frmLogon::getLatestWindow()
{
    // Empty until it is set; cmdGetLatest_Click tests for that and then does nothing.
    static std::function<void()> open;
    return open;
}

void frmLogon::build()
{
    setObjectName("frmLogon");
    setWindowTitle("Logon");
    AddHelpKey(this, QStringLiteral("logon"));
    auto* outer = new QHBoxLayout(this);
    auto* picture = new QFrame(this);
    picture->setObjectName("Picture3");
    picture->setFrameShape(QFrame::Panel);
    picture->setMinimumWidth(300);
    Picture3 = picture;
    auto* left = new QVBoxLayout(picture);
    auto label = [&](const char* name, QWidget* parent) {
        auto* l = new QLabel(parent);
        l->setObjectName(name);
        return l;
    };
    left->addWidget(lblFiscalYear = label("lblFiscalYear", picture));
    left->addWidget(Label7 = label("Label7", picture));
    left->addWidget(Label6 = label("Label6", picture));
    left->addWidget(lblVersion = label("lblVersion", picture));
    left->addStretch();
    Label6->setText("Quillmere Division");
    outer->addWidget(picture);

    auto* right = new QVBoxLayout;
    right->addWidget(Label2 = label("Label2", this));
    Label2->setText("Please Select User:");
    dcmUser = new DataCombo(this);
    dcmUser->setObjectName("dcmUser");
    dcmUser->setMinimumWidth(220);
    // A state's list holds thousands of contacts: the box keeps its set width
    // instead of measuring every name when it is first shown. Its names have
    // no icons, so no room is kept for one.
    dcmUser->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    dcmUser->setIconSize(QSize(0, 0));
    right->addWidget(dcmUser);
    auto button = [&](const char* name, const char* text) {
        auto* b = new QPushButton(QString::fromLatin1(text), this);
        b->setObjectName(name);
        right->addWidget(b);
        return b;
    };
    cmdLogon = button("cmdLogon", "&Logon");
    cmdNewUser = button("cmdNewUser", "&New User");
    cmdGetLatest = button("cmdGetLatest", "&Get Latest");
    cmdExit = button("cmdExit", "E&xit");
    right->addStretch();
    outer->addLayout(right);

    cmdLogon->setDefault(true);
    QWidget::setTabOrder(dcmUser, cmdLogon);
    QWidget::setTabOrder(cmdLogon, cmdNewUser);
    // The Tab key goes to Exit before Get Latest, although Get Latest stands above Exit in the
    // layout.
    QWidget::setTabOrder(cmdNewUser, cmdExit);
    QWidget::setTabOrder(cmdExit, cmdGetLatest);
    dcmUser->setFocus();

    connect(cmdLogon, &QPushButton::clicked, this, [this] { cmdLogon_Click(); });
    connect(cmdNewUser, &QPushButton::clicked, this, [this] { cmdNewUser_Click(); });
    connect(cmdGetLatest, &QPushButton::clicked, this, [this] { cmdGetLatest_Click(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });
}

void frmLogon::Form_Load()
{
    ErrorBox::guard("frmLogon", "Form_Load", [this] {
        dcmUser->setListField("CONTACT");
        // The box shows the contact name but yields the county id as its bound value;
        // cmdLogon_Click tests that value to see whether a contact is chosen.
        dcmUser->setBoundColumn("COUNTY_ID");
        dcmUser->setRowSource(ContactsTable(clsMyAdoUtils::shared()->Conn()).logonList());
        ProgramTexts& texts = programTexts();
        // frmNewUser leaves the name it has just saved here. It is shown once and cleared, so a
        // later logon window does not offer it again.
        if (!texts.NewContactName.trimmed().isEmpty()) {
            dcmUser->setText(texts.NewContactName);
            texts.NewContactName.clear();
        }
        QFont big = Label7->font();
        big.setPointSize(24);
        Label7->setFont(big);
        Label7->setText(kProductTitle);
        const clsGlobalParam& gp = gGlobal();
        lblFiscalYear->setText(yearText(gp.ReportYear));
        lblVersion->setText(QStringLiteral("Version %1-%2").arg(gp.ReportYear).arg(versionText()));
        // In either mode the title carries the mode's caption, and a name filled in above is
        // removed, so the user has to choose a contact. Outside these modes a leftover caption is
        // cleared.
        if (gp.ReconciliationMode || gp.ForecastingMode) {
            Label7->setText(kProductTitle + QString(33, ' ') + texts.ModeCaption);
            dcmUser->setText({});
            QCoreApplication::processEvents();
        } else {
            texts.ModeCaption.clear();
        }
    });
}

const Recordset& frmLogon::contactList() const
{
    return dcmUser->rowSource();
}

void frmLogon::cmdLogon_Click()
{
    // A blank bound value counts as no choice, even when the box shows some text.
    if (dcmUser->boundValue().toString().trimmed().isEmpty()) {
        prompter().inform(QStringLiteral("Please select Username"), kProductTitle);
        dcmUser->setFocus();
        return;
    }
    // contactList gives a const reference, so a local Recordset is positioned on the chosen
    // contact and passed on.
    Recordset chosen = contactList();
    dcmUser->moveToSelected(chosen);
    // The logon data is filled into a copy, so a failing database read leaves the global identity
    // untouched.
    clsGlobalParam filled = gGlobal();
    try {
        Database& db = clsMyAdoUtils::shared()->Conn();
        LogonProcess(db).fill(filled, ContactsTable(db).logonContact(chosen));
    } catch (const DbError& e) {
        prompter().critical(QStringLiteral("Logon failed because the database could not be read:\r\n%1")
                                .arg(QString::fromUtf8(e.what())),
                            kProductTitle);
        return;
    }
    // When the main window cannot open, the logon window stays for another
    // try or Exit, and the old identity holds.
    const clsGlobalParam before = gGlobal();
    // The hook takes no arguments, so the new identity has to be in gGlobal before the main window
    // opens.
    gGlobal() = filled;
    // The main window shows before this one closes, so the program never
    // stands without a window and ends.
    const bool opened = ErrorBox::guard("frmLogon", "cmdLogon_Click", [] {
        if (appHooks().openMainWindow)
            appHooks().openMainWindow();
    });
    if (!opened) {
        gGlobal() = before;
        return;
    }
    accept();
}

void frmLogon::cmdNewUser_Click()
{
    ErrorBox::guard("frmLogon", "cmdNewUser_Click", [this] {
        // The mode must be set before the window is shown, because frmNewUser reads it on its
        // first show.
        programTexts().ContactWindowMode = QStringLiteral("New User");
        frmNewUser::showModeless();
        accept();
    });
}

void frmLogon::cmdGetLatest_Click()
{
    ErrorBox::guard("frmLogon", "cmdGetLatest_Click", [] {
        if (getLatestWindow())
            getLatestWindow()();
    });
}

void frmLogon::cmdExit_Click()
{
    EndProgram();
}

void EndProgram()
{
    ErrorBox::guard("frmLogon", "cmdExit_Click", [] {
        // The loop runs over the list of windows as it stood at the start; hidden ones are
        // skipped.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible())
                w->close();
            QCoreApplication::processEvents();
        }
        // The connection goes after the windows, so code that runs while they close can still use
        // it. The shared object may be null when the program ends early.
        if (clsMyAdoUtils::shared())
            clsMyAdoUtils::shared()->CloseConn();
        QCoreApplication::processEvents();
    });
    // This stands outside the guard, so the event loop is told to end even when a step above
    // fails.
    QCoreApplication::exit(0);
}
