#include "screens/common/EntryHostWindow.h"

#include "app/ControlRoutines.h"
#include "app/ProgramPrinter.h"
#include "app/frmWait.h"
#include "app/modWinHelp.h"
#include "framework/FormNotes.h"
#include "framework/ctlTabCombo.h"
#include "platform/Twips.h"
#include "screens/common/EntryPage.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QPushButton>

namespace {

QAction* addItem(QMenu* menu, const char* name, const QString& caption, const QKeySequence& key)
{
    QAction* a = menu->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    a->setShortcut(key);
    return a;
}

} // namespace

EntryHostWindow::EntryHostWindow(const ScreenDescription& description, QWidget* parent) : QDialog(parent)
{
    setObjectName(description.windowName);
    setModal(true);
    setSizeGripEnabled(true);

    ctlTabCombo1_ = new ctlTabCombo(this);
    ctlTabCombo1_->setObjectName(QStringLiteral("ctlTabCombo1"));
    std::vector<EntryPage*> pages;
    for (const ScreenPage& p : description.pages) {
        auto* page = new EntryPage(p, description.grid, this);
        page->setObjectName(p.control);
        page->setVisible(false);
        pages.push_back(page);
    }
    buildButtons(description);
    auto* bar = new QMenuBar(this);
    buildMenus(bar, description);
    menuBar_ = bar;

    host_ = new EntryHost(description, std::move(pages), this);
    host_->setBusyWidget(this);
    for (int i = 0; i < int(host_->pages().size()); ++i) {
        EntryPage* p = page(i);
        connect(p, &EntryPage::OnEnter, this, [this, i] { pageEntered(i); });
        connect(p, &EntryPage::OnReachEnd, ctlTabCombo1_, &ctlTabCombo::NextControl);
    }
    connect(ctlTabCombo1_, &ctlTabCombo::TabClick, this, [this] { ctlTabCombo1_->setFocus(); });

    resize(740, 520);
    host_->load();
    setWindowTitle(captionOf(host_->GParam, description.captionWithSchool));
    ShowWaitMsg(QString());
    UseCtl();
    host_->fillPages();
}

QString EntryHostWindow::captionOf(const clsGlobalParam& p, bool withSchool)
{
    QStringList parts{p.FormDisplayName, p.FiscalYearText, p.PeriodText, p.CountyName, p.DistrictName};
    if (withSchool)
        parts << p.SchoolName;
    return parts.join(QStringLiteral(" \\ "));
}

void EntryHostWindow::buildButtons(const ScreenDescription& description)
{
    picFormheader_ = new QWidget(this);
    picFormheader_->setObjectName(QStringLiteral("picFormheader"));
    picFormheader_->setFixedSize(twipsToPixels(8775), twipsToPixels(495));
    auto* picControl = new QWidget(picFormheader_);
    picControl->setObjectName(QStringLiteral("picControl"));
    picControl->setGeometry(0, 0, twipsToPixels(8700), twipsToPixels(432));
    struct Button {
        const char* name;
        const char* caption;
        int left;
        std::function<void()> action;
    };
    const std::vector<int>& lefts = description.buttonLefts;
    const Button buttons[] = {
        {"cmdRecalculate", "&Save", lefts.at(0), [this] { host_->Save(false); }},
        {"cmdEditCheck", "Chec&k/Save", lefts.at(1), [this] { host_->Save(true); }},
        {"cmdDelete", "&Delete", lefts.at(2), [this] { host_->Delete(); }},
        {"cmdCancel", "&Cancel", lefts.at(3), [this] { host_->Cancel(); }},
        {"cmdClose", "Clos&e", lefts.at(4), [this] { close(); }},
    };
    for (const Button& b : buttons) {
        auto* button = new QPushButton(QString::fromLatin1(b.caption), picControl);
        button->setObjectName(QString::fromLatin1(b.name));
        button->setGeometry(twipsToPixels(b.left), twipsToPixels(60),
                            twipsToPixels(1152), twipsToPixels(312));
        button->setAutoDefault(false);
        button->setEnabled(description.components || QLatin1String(b.name) != QLatin1String("cmdEditCheck"));
        connect(button, &QPushButton::clicked, this, b.action);
    }
}

void EntryHostWindow::buildMenus(QWidget* barWidget, const ScreenDescription& description)
{
    auto* bar = static_cast<QMenuBar*>(barWidget);
    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    connect(addItem(file, "mnuFile_Save", QStringLiteral("&Save"), QKeySequence(QStringLiteral("Ctrl+S"))),
            &QAction::triggered, this, [this] { host_->Save(false); });
    QAction* saveAndCheck =
        addItem(file, "mnuFile_SaveAndCheck", QStringLiteral("Chec&k/Save"), QKeySequence(QStringLiteral("Ctrl+K")));
    saveAndCheck->setEnabled(description.components);
    connect(saveAndCheck, &QAction::triggered, this, [this] { host_->Save(true); });
    file->addSeparator()->setObjectName(QStringLiteral("mnuSep1"));
    connect(addItem(file, "mnuFile_Print", QStringLiteral("&Print"), QKeySequence(QStringLiteral("Ctrl+P"))),
            &QAction::triggered, this, [this] { host_->Print(); });
    connect(addItem(file, "mnuPrinterSetup", QStringLiteral("Printer Set&up"), QKeySequence(QStringLiteral("Ctrl+U"))),
            &QAction::triggered, this, [] { ShowPrinterSetup(); });
    file->addSeparator()->setObjectName(QStringLiteral("mnuSep2"));
    connect(addItem(file, "mnuFile_Close", QStringLiteral("Clos&e"), QKeySequence(QStringLiteral("Ctrl+E"))),
            &QAction::triggered, this, [this] { close(); });
    QMenu* note = bar->addMenu(QStringLiteral("&Note"));
    note->setObjectName(QStringLiteral("mnuNote"));
    connect(addItem(note, "mnuNote_Add", QStringLiteral("Add &Note"), QKeySequence(QStringLiteral("Ctrl+N"))),
            &QAction::triggered, this, [this] { FormNotes::ShowFormNote(host_->GParam); });
    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    connect(addItem(help, "mnuHelp_Help", QStringLiteral("&Help"), QKeySequence(Qt::Key_F1)), &QAction::triggered,
            this, [this] { showHelp(); });
}

void EntryHostWindow::UseCtl()
{
    ctlTabCombo1_->setParentForm(this);
    for (const ScreenPage& p : host_->description().pages)
        ctlTabCombo1_->AddItem(p.caption, p.control);
    page(0)->setVisible(true);
}

EntryPage* EntryHostWindow::currentPage() const
{
    return page(ctlTabCombo1_->CurrentIndex() - 1);
}

void EntryHostWindow::pageEntered(int index)
{
    if (host_->description().pages[size_t(index)].entersOnlyBeyondGrade8) {
        const clsGlobalParam& g = gGlobal();
        if (g.GradeEditLow >= 0 && g.GradeEditHigh <= 8)
            return;
    }
    MySendKeyForm();
}

void EntryHostWindow::showHelp()
{
    const int index = ctlTabCombo1_->CurrentIndex();
    const auto& pages = host_->description().pages;
    if (index < 1 || index > int(pages.size()))
        return;
    const ScreenPage& page = pages[size_t(index - 1)];
    const auto& topic = host_->description().helpTopic;
    ShowHelpSecondary(1, topic ? topic(page, gGlobal()) : page.helpContext);
}

void EntryHostWindow::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (!host_)
        return;
    const int menuHeight = menuBar_->sizeHint().height();
    menuBar_->setGeometry(0, 0, width(), menuHeight);
    picFormheader_->move(std::max(0, (width() - picFormheader_->width()) / 2), height() - picFormheader_->height());
    ctlTabCombo1_->setGeometry(0, menuHeight, std::max(0, width() - 1), ctlTabCombo1_->height());
    const int top = ctlTabCombo1_->y() + ctlTabCombo1_->height();
    const int pageHeight = std::max(0, picFormheader_->y() - 1 - top);
    for (EntryPage* p : host_->pages())
        p->setGeometry(0, top, std::max(0, width() - 1), pageHeight);
    host_->layoutPages();
}

void EntryHostWindow::closeEvent(QCloseEvent* event)
{
    host_->closing();
    setEnabled(false);
    Time_Process();
    event->accept();
}
