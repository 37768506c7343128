/*
 * Lets the user pick LEAs and programs in two check-box trees and runs the export of certified
 * data for them. The ExportTree objects hold the real marks; the widgets only display them. A
 * click goes to the tree object, which applies its rules, and the marks are then written back to
 * both widgets, with syncing_ keeping those writes from counting as clicks. The export button
 * checks the selection, asks the questionnaire, builds a request from the trees, runs it and shows
 * the outcome.
 */
#include "exchange/frmExport.h"

#include "app/ErrorBox.h"
#include "app/Product.h"
#include "app/clsGlobalParam.h"
#include "app/frmStatus.h"
#include "app/frmWait.h"
#include "app/modWinHelp.h"
#include "data/clsMyAdoUtils.h"
#include "editcheck/frmQuestions.h"
#include "exchange/ExportPassword.h"
#include "exchange/ExportSelection.h"
#include "exchange/ExportTreeFill.h"
#include "framework/FrameworkHooks.h"
#include "platform/Prompter.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QPushButton>
#include <QTreeWidget>

namespace {
// Answers false when no hook is installed, so the dialog also works without a main menu.
bool menuChecked(const char* item)
{
    const auto& checked = frameworkHooks().menuChecked;
    return checked && checked(QString::fromLatin1(item));
}

Qt::CheckState checkState(CheckMark mark)
{
    return mark == CheckMark::All ? Qt::Checked : mark == CheckMark::Some ? Qt::PartiallyChecked : Qt::Unchecked;
}

bool showQuestionnaire(const clsGlobalParam& gp)
{
    // The flag is global and could still be set from an earlier questionnaire. It decides the
    // answer here; the result of exec is not used.
    bQuestionsCancelled = false;
    frmQuestions questions;
    questions.setLea(CertQuestions::Lea{gp.CountyID, gp.DistrictID, gp.ReportYear, gp.ReportPeriod, gp.SchoolId,
                                        gp.LogonUserGroup == 5 ? gp.AuName : gp.DistrictName,
                                        gp.LogonUserGroup == 4 ? gp.EditSchoolName : QString()});
    questions.exec();
    return !bQuestionsCancelled;
}
} // namespace

frmExport::frmExport(clsGlobalParam& gp, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint),
      gp_(gp)
{
    setObjectName("frmExport");
    setWindowTitle("Export Certified");
    AddHelpKey(this, QStringLiteral("export certified"));
    setFixedSize(twipsSize(9300, 6100));
    // Both steps are held as replaceable members, with the real dialogs as the default.
    askQuestions = showQuestionnaire;
    showReport = TransferStatus;
    tvwLEA = makeTree("tvwLEA");
    tvwLEA->setGeometry(twipsRect(120, 120, 4455, 5200));
    tvwProgram = makeTree("tvwProgram");
    tvwProgram->setGeometry(twipsRect(4695, 120, 4455, 5200));
    cmdStart = new QPushButton("&Export", this);
    cmdStart->setObjectName("cmdStart");
    cmdStart->setGeometry(twipsRect(6420, 5460, 1215, 375));
    Cancel = new QPushButton("&Cancel", this);
    Cancel->setObjectName("Cancel");
    Cancel->setGeometry(twipsRect(7755, 5460, 1215, 375));
    connect(cmdStart, &QPushButton::clicked, this, [this] { cmdStart_Click(); });
    connect(Cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(tvwLEA, &QTreeWidget::itemChanged, this,
            [this](QTreeWidgetItem* item) { itemChanged(tvwLEA, leas_, item); });
    connect(tvwProgram, &QTreeWidget::itemChanged, this,
            [this](QTreeWidgetItem* item) { itemChanged(tvwProgram, programs_, item); });

    ErrorBox::guard("frmExport", "Form_Load", [this] {
        Database& db = clsMyAdoUtils::shared()->Conn();
        // The LEA tree comes first because its chartersFound result is needed to fill the program
        // tree.
        auto leas = ExportTreeFill::populateLeas(db, gp_);
        leas_ = std::move(leas.tree);
        programs_ = ExportTreeFill::populatePrograms(db, gp_, leas.chartersFound, menuChecked("mnu_PY_P2"));
    });
    fill(tvwLEA, leas_);
    fill(tvwProgram, programs_);
}

QTreeWidget* frmExport::makeTree(const char* name)
{
    auto* view = new QTreeWidget(this);
    view->setObjectName(name);
    view->setHeaderHidden(true);
    view->installEventFilter(this);
    return view;
}

// Relies on each parent standing before its children in the tree: node.parent is used as an index
// into the items made so far, and a negative one means a top-level node.
void frmExport::fill(QTreeWidget* view, const ExportTree& tree)
{
    // Setting texts and check states emits itemChanged, which would otherwise be handled as
    // clicks.
    syncing_ = true;
    view->clear();
    std::vector<QTreeWidgetItem*> items;
    for (int i = 0; i < tree.count(); ++i) {
        const auto& node = tree.node(i);
        auto* item = node.parent < 0 ? new QTreeWidgetItem(view) : new QTreeWidgetItem(items.at(size_t(node.parent)));
        item->setText(0, node.text);
        // The node's index is the only link from a widget item back to its tree; refreshTrees and
        // itemChanged depend on it.
        item->setData(0, Qt::UserRole, i);
        // The automatic tristate flag is left out, so Qt does not change parents or children by
        // itself; those marks come from the tree object.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(0, checkState(node.mark));
        items.push_back(item);
    }
    // A second pass, so that the nodes already have their children when they are expanded.
    for (int i = 0; i < tree.count(); ++i)
        items[size_t(i)]->setExpanded(tree.node(i).expanded);
    syncing_ = false;
}

void frmExport::refreshTrees()
{
    syncing_ = true;
    for (auto [view, tree] : {std::pair{tvwLEA, &leas_}, std::pair{tvwProgram, &programs_}}) {
        for (QTreeWidgetItemIterator it(view); *it; ++it)
            (*it)->setCheckState(0, checkState(tree->node((*it)->data(0, Qt::UserRole).toInt()).mark));
    }
    syncing_ = false;
}

// Qt has already changed the clicked box when this runs. That state is not read: the tree toggles
// its own mark, and refreshTrees overwrites what the widget shows.
void frmExport::itemChanged(QTreeWidget* view, ExportTree& tree, QTreeWidgetItem* item)
{
    if (syncing_)
        return;
    const int index = item->data(0, Qt::UserRole).toInt();
    tree.toggle(index);
    // The last argument tells whether the click was in the program tree.
    ExportSelection::afterClick(tree, index, view == tvwProgram);
    refreshTrees();
}

bool frmExport::eventFilter(QObject* watched, QEvent* event)
{
    // In the trees only Space (which toggles the selected node) and focus keys count.
    if (event->type() == QEvent::KeyPress && (watched == tvwLEA || watched == tvwProgram)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Returning true swallows the key. While a tree has the focus, Enter and Escape therefore
        // do not reach the dialog, and the arrow keys do not move the selection.
        if (key != Qt::Key_Space && key != Qt::Key_Tab && key != Qt::Key_Backtab)
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmExport::cmdStart_Click()
{
    using namespace ExportSelection;
    const QString leaMessage = QStringLiteral("Select one or more LEA(s) and try again");
    // Node 0 stands for the whole tree: no mark on it means that nothing is selected.
    if (leas_.node(0).mark == CheckMark::None)
        return prompter().inform(leaMessage, kProductTitle);
    if (programs_.node(0).mark == CheckMark::None)
        return prompter().inform("Select one or more program(s) and try again", kProductTitle);
    if (!treesAreBalanced(leas_, programs_))
        return prompter().inform("Make proper selections and try again", kProductTitle);
    // 0 is answered as no LEA selected, 2 marks a SELPA export and 3 a mix of SELPA and other
    // data, which is refused.
    const int type = exportType(leas_);
    if (type == 0)
        return prompter().inform(leaMessage, kProductTitle);
    if (type == 3)
        return prompter().inform("SELPA data cannot be exported along with other data. ", "Export Certified");
    // Asked last, so that the user answers the questions only for a selection that can be
    // exported.
    if (!askQuestions(gp_))
        return;

    ExportRequest request;
    request.formNos = selectedFormNos(programs_);
    request.selpa = type == 2;
    // False only when both trees are fully checked; a partial mark on either root makes it true.
    request.notAll = !(leas_.node(0).mark == CheckMark::All && programs_.node(0).mark == CheckMark::All);
    request.pyMode = menuChecked("mnu_PY_P2") || menuChecked("mnu_PY_Annual");
    request.programType = programExportType(programs_);
    request.leas = selectedLeas(leas_);
    // Reads programs_ when it is called, not now. This holds because the request is used only
    // within this method, and the dialog is disabled during the run, so the user cannot change the
    // marks.
    request.invalidSharedProgram = [this](int formNo, int leaType) {
        return invalidLeaSharedProgram(programs_, formNo, leaType);
    };

    // Declared outside the guarded block, so that showResult has a value even if the run ends
    // early with an error.
    ExportRun::Result result;
    setEnabled(false);
    ShowWaitMsg("Exporting Certified Data...");
    ErrorBox::guard("frmExport", "ExportCertified", [&] {
        const clsGlobalParam& global = gGlobal();
        QDir().mkpath(global.ExportPath());
        // The time is taken once, so the whole run works with a single timestamp.
        const ExportContext context{gp_, global, request.pyMode, global.RegMDBFile(), global.ExportPath(),
                                    exportDatabasePassword(), QDateTime::currentDateTime()};
        result = ExportRun(clsMyAdoUtils::shared()->Conn(), request, context).run();
    });
    ShowWaitMsg({});
    setEnabled(true);
    showResult(result);
}

void frmExport::showResult(const ExportRun::Result& result)
{
    switch (result.outcome) {
    case ExportRun::Outcome::Refused:
    case ExportRun::Outcome::Locked:
        prompter().inform(result.message, kProductTitle);
        break;
    case ExportRun::Outcome::Failed:
        // A failure without a text shows no box.
        if (!result.message.isEmpty())
            prompter().critical(result.message, kProductTitle);
        break;
    case ExportRun::Outcome::NothingExported:
    case ExportRun::Outcome::Exported:
        // A run that exported nothing still has a report, so it is shown in the same way as a
        // successful one.
        showReport(result.report);
        break;
    }
}
