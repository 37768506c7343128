/*
 * Lets a county office move charter schools between an eligible and a participating list and store
 * the latter. Loading takes a copy of the global parameters, and reading and storing both use that
 * copy, so the dialog keeps to the county, year and period it was opened with. Moves only mark the
 * lists as changed; the database is written by the store button or by answering Save on closing.
 * The closing paths meet in one method, which decides whether the window may go.
 */
#include "screens/gate/frmGateCharter.h"

#include "app/ErrorBox.h"
#include "app/Product.h"
#include "data/Database.h"
#include "data/clsMyAdoUtils.h"
#include "framework/GateCertKeys.h"
#include "framework/LeaKey.h"
#include "platform/Prompter.h"
#include "platform/SaveQuestion.h"
#include "platform/Twips.h"
#include "screens/common/DialogControls.h"
#include "screens/common/TwoListPicker.h"

#include <QCloseEvent>
#include <QListWidget>
#include <QPushButton>

using DialogControls::button;

namespace {

const QString kModule = QStringLiteral("frmGateCharter");

Database& conn()
{
    return clsMyAdoUtils::shared()->Conn();
}

QListWidget* list(QWidget* parent, const char* name, const QRect& at)
{
    auto* l = new QListWidget(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(at);
    return l;
}

} // namespace

frmGateCharter::frmGateCharter(QWidget* parent) : QDialog(parent)
{
    setObjectName(kModule);
    setModal(true);
    setFixedSize(twipsSize(9345, 3540));
    DialogControls::label(this, "Label1", "List of Eligible Charter School(s)", twipsRect(795, 120, 2775, 195), true);
    DialogControls::label(this, "Label2", "List of Participating Charter School(s) in GATE",
                          twipsRect(5085, 120, 3975, 195), true);
    lstSchools_ = list(this, "lstSchools", twipsRect(50, 600, 4290, 2205));
    TwoListPicker::Buttons moves;
    moves.rightAll = button(this, "cmdRightAll", ">>", twipsRect(4440, 720, 375, 375));
    moves.right = button(this, "cmdRight", ">", twipsRect(4440, 1240, 375, 375));
    lstSelected_ = list(this, "lstSelected", twipsRect(4920, 600, 4290, 2205));
    moves.left = button(this, "cmdLeft", "<", twipsRect(4440, 1760, 375, 375));
    moves.leftAll = button(this, "cmdLeftAll", "<<", twipsRect(4455, 2280, 375, 375));
    auto* store = button(this, "cmdAddNew", "&Add / Update Charter School(s)", twipsRect(2160, 3000, 2535, 435));
    store->setDefault(true);
    auto* close = button(this, "cmdCancel", "&Close", twipsRect(4860, 3000, 1455, 435));
    // The loop links neighbours, so eight controls need seven calls. The left list comes last in
    // the tab order although it was created first.
    QWidget* const order[] = {moves.rightAll, moves.right, lstSelected_, moves.left, moves.leftAll, store, close,
                              lstSchools_};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    commands_ = {static_cast<QPushButton*>(moves.rightAll), static_cast<QPushButton*>(moves.right),
                 static_cast<QPushButton*>(moves.left), static_cast<QPushButton*>(moves.leftAll), store};
    auto* picker = new TwoListPicker(lstSchools_, lstSelected_, moves, this);
    connect(picker, &TwoListPicker::moved, this, [this] { bChanged_ = true; });
    connect(store, &QPushButton::clicked, this, &frmGateCharter::cmdAddNew_Click);
    connect(close, &QPushButton::clicked, this, &frmGateCharter::cmdCancel_Click);
    // The commands start disabled and are enabled at the end of a successful load. After a refusal
    // or a failed load the user can still close the window.
    for (QPushButton* b : commands_)
        b->setEnabled(false);
    ErrorBox::guard(kModule, QStringLiteral("Form_Load"), [this] { Form_Load(); });
}

bool frmGateCharter::allowed() const
{
    if (GateCertKeys::countyOfficeAtWork(gGlobal()))
        return true;
    prompter().inform(QStringLiteral("The GATE charter school list is kept by the county office."), kProductTitle);
    return false;
}

// Fills the left list with the eligible schools and the right one with those participating. With
// both lists empty the commands stay disabled, as there is nothing to move or store.
void frmGateCharter::Form_Load()
{
    bChanged_ = false;
    setWindowTitle(QStringLiteral("GATE - Schools List"));
    gGlobal().CopyTo(GParam);
    if (!allowed())
        return;
    const LeaKey key = LeaKey::of(GParam);
    for (auto [target, participating] : {std::pair{lstSchools_, false}, std::pair{lstSelected_, true}})
        for (const GateCharterStore::School& s : GateCharterStore::schools(conn(), key, participating))
            TwoListPicker::addItem(target, {s.text, s.district, s.school});
    const bool any = lstSchools_->count() > 0 || lstSelected_->count() > 0;
    for (QPushButton* b : commands_)
        b->setEnabled(any);
}

// Turns the right list back into schools; district and school number are the two values that
// Form_Load attached to each item.
std::vector<GateCharterStore::School> frmGateCharter::chosen() const
{
    std::vector<GateCharterStore::School> out;
    for (const TwoListPicker::Item& item : TwoListPicker::items(lstSelected_))
        out.push_back({item.first.toInt(), item.second.toInt(), item.text});
    return out;
}

// Stores the right list and reports the outcome in two stages: a failed store returns with the
// change mark still set, so the moves can be stored again, while a store refused for want of Gate
// rows clears the mark and empties the right list. cmdCancel_Click tells the two apart by that
// mark.
bool frmGateCharter::cmdAddNew_Click()
{
    if (!allowed())
        return false;
    std::optional<StatusCounts> counts;
    const bool stored = ErrorBox::guardData(QStringLiteral("saved"), kModule, QStringLiteral("SaveSchools"), [&] {
        counts = GateCharterStore::save(conn(), LeaKey::of(GParam), chosen());
    });
    if (!stored)
        return false;
    bChanged_ = false;
    if (!counts) {
        prompter().inform(QStringLiteral("Records not saved for Gifted and Talented Education.\r\n"
                                         "Cannot perform this operation now"),
                          kProductTitle);
        TwoListPicker::moveAll(lstSelected_, lstSchools_);
        return false;
    }
    // This updates the dialog's own copy of the parameters; the GATE screen reads the status again
    // from the database when saved() is true.
    counts->into(GParam);
    saved_ = true;
    prompter().inform(QStringLiteral("Record(s) saved"), kProductTitle);
    return true;
}

void frmGateCharter::cmdCancel_Click()
{
    // The mark has to be read again after cmdAddNew_Click, which may clear it. A failed store
    // gives false with the mark set and the window stays; a refused one gives false with the mark
    // cleared and it closes.
    if (bChanged_) {
        const SaveAnswer answer = askSaveOnClose();
        // An escaped question, or a store that failed, keeps the window and its lists;
        // a store refused for want of the county's GATE rows closes it.
        if (answer == SaveAnswer::Stay || (answer == SaveAnswer::Save && !cmdAddNew_Click() && bChanged_))
            return;
    }
    // The base method is named explicitly, since a plain reject() would come back to this method
    // without end.
    QDialog::reject();
}

// Qt calls this for Escape and for the close box of a visible dialog, so the question about
// unstored moves is asked there too.
void frmGateCharter::reject()
{
    cmdCancel_Click();
}
