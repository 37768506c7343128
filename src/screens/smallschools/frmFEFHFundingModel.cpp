/*
 * Lets the user divide one district's schools between two funding lists and stores the result on
 * request. Choosing a district reads its period from the store, refills both lists and clears the
 * changed flag; a move through the picker sets that flag, and closing consults it to decide
 * whether to ask. The store key is put together from the parameter object, the chosen district and
 * the period last read, so the period must be fetched before the lists are loaded or saved. Saving
 * writes both lists as they stand at that moment.
 */
#include "screens/smallschools/frmFEFHFundingModel.h"

#include "app/DataCombo.h"
#include "app/ErrorBox.h"
#include "app/GlobalLookups.h"
#include "app/Product.h"
#include "app/clsGlobalParam.h"
#include "data/Database.h"
#include "data/clsMyAdoUtils.h"
#include "framework/LeaKey.h"
#include "platform/Prompter.h"
#include "platform/SaveQuestion.h"
#include "platform/Twips.h"
#include "screens/common/DialogControls.h"
#include "screens/common/ExtentList.h"
#include "screens/common/TwoListPicker.h"

#include <QListWidget>
#include <QPushButton>

using DialogControls::button;
using DialogControls::label;

namespace {

const QString kModule = QStringLiteral("frmFEFHFundingModel");

Database& conn()
{
    return clsMyAdoUtils::shared()->Conn();
}

} // namespace

// The parameter object is held by reference and must outlive the dialog. Form_Load comes last
// because it ends in districtChanged, which needs the combo, both lists and commands_ in place.
frmFEFHFundingModel::frmFEFHFundingModel(clsGlobalParam& param, QWidget* parent) : QDialog(parent), GParam(param)
{
    setObjectName(kModule);
    setModal(true);
    setFixedSize(twipsSize(9495, 3915));
    label(this, "Label3", "School District", twipsRect(5040, 120, 1575, 255), false);
    dcoDistrict_ = new DataCombo(this);
    dcoDistrict_->setObjectName(QStringLiteral("dcoDistrict"));
    dcoDistrict_->setGeometry(twipsRect(6720, 120, 2715, 315));
    label(this, "Label2", "Fund as Necessary Small School", twipsRect(915, 600, 2805, 195), true);
    label(this, "Label1", "Fund as Revenue Limit", twipsRect(6195, 600, 1995, 195), true);
    lstNSSSchools_ = new ExtentList(this);
    lstNSSSchools_->setObjectName(QStringLiteral("lstNSSSchools"));
    lstNSSSchools_->setGeometry(twipsRect(165, 960, 4290, 2205));
    lstRevSchools_ = new ExtentList(this);
    lstRevSchools_->setObjectName(QStringLiteral("lstRevSchools"));
    lstRevSchools_->setGeometry(twipsRect(5040, 960, 4290, 2205));
    TwoListPicker::Buttons moves;
    moves.rightAll = button(this, "cmdRightAll", ">>", twipsRect(4560, 1080, 375, 375));
    moves.right = button(this, "cmdRight", ">", twipsRect(4560, 1605, 375, 375));
    moves.left = button(this, "cmdLeft", "<", twipsRect(4560, 2115, 375, 375));
    moves.leftAll = button(this, "cmdLeftAll", "<<", twipsRect(4560, 2640, 375, 375));
    auto* update = button(this, "cmdAddNew", "&Update Funding Model", twipsRect(2160, 3360, 2535, 435));
    update->setDefault(true);
    auto* close = button(this, "cmdCancel", "&Close", twipsRect(4860, 3360, 1215, 435));
    // Close is left out of this group on purpose: districtChanged switches the whole group off
    // when both lists are empty, and the window must still be closable then.
    commands_ = {static_cast<QPushButton*>(moves.rightAll), static_cast<QPushButton*>(moves.right),
                 static_cast<QPushButton*>(moves.left), static_cast<QPushButton*>(moves.leftAll), update};
    auto* picker = new TwoListPicker(lstNSSSchools_, lstRevSchools_, moves, this);
    connect(picker, &TwoListPicker::moved, this, [this](QListWidget* target) {
        bChanged_ = true;
        // Only the right list takes a new extent from a move.
        if (target == lstRevSchools_)
            lstRevSchools_->setExtentFromItems();
    });
    connect(update, &QPushButton::clicked, this, &frmFEFHFundingModel::cmdAddNew_Click);
    connect(close, &QPushButton::clicked, this, &frmFEFHFundingModel::cmdCancel_Click);
    // Stays off until districtChanged finds at least one school, so a load that fails early leaves
    // nothing to store.
    update->setEnabled(false);
    ErrorBox::guard(kModule, QStringLiteral("Form_Load"), [this] { Form_Load(); });
}

void frmFEFHFundingModel::Form_Load()
{
    bChanged_ = false;
    setWindowTitle(QStringLiteral("New Necessary Small School Funding Model selection"));
    dcoDistrict_->setListField(QStringLiteral("DISTRICT"));
    dcoDistrict_->setBoundColumn(QStringLiteral("DISTRICT_ID"));
    dcoDistrict_->setRowSource(lookupsOf(GParam).getRS_Districts(GParam.CountyID));
    // Connected only after the row source is set, so filling the combo does not start a load; the
    // call at the end of Form_Load makes the first one.
    connect(dcoDistrict_, &QComboBox::currentIndexChanged, this, [this] {
        ErrorBox::guard(kModule, QStringLiteral("dcoDistrict_Change"), [this] { districtChanged(); });
    });
    // A district user works on the logon district only.
    if (gGlobal().LogonUserGroup == 3) {
        const int logonDistrict = gGlobal().LogonDistrictID;
        // boundValue reads the current row, so the search has to select each row in turn and stops
        // on the logon district.
        for (int i = 0; i < dcoDistrict_->count(); ++i) {
            dcoDistrict_->setCurrentIndex(i);
            if (dcoDistrict_->boundValue().toInt() == logonDistrict)
                break;
        }
        // Without a match the loop ends on the last row, which is another district. Clearing the
        // selection keeps its schools from being shown, and district() then gives no usable id.
        if (dcoDistrict_->boundValue().toInt() != logonDistrict)
            dcoDistrict_->setCurrentIndex(-1);
        dcoDistrict_->setEnabled(false);
    }
    districtChanged();
}

int frmFEFHFundingModel::district() const
{
    return dcoDistrict_->boundValue().toInt();
}

void frmFEFHFundingModel::districtChanged()
{
    // Must precede LoadSchools, which puts period_ into its key.
    period_ = FundingModelStore::periodOf(conn(), gGlobal().ReportYear, GParam.ReportPeriod, district());
    LoadSchools();
    const bool any = lstNSSSchools_->count() > 0 || lstRevSchools_->count() > 0;
    for (QPushButton* b : commands_)
        b->setEnabled(any);
    // Lists just read from the store count as unchanged, whatever was moved before.
    bChanged_ = false;
}

void frmFEFHFundingModel::LoadSchools()
{
    // Cleared before the district test, so having no district leaves both lists empty and thereby
    // disables the commands.
    lstNSSSchools_->clear();
    lstRevSchools_->clear();
    if (district() <= 0)
        return;
    LeaKey key{GParam.CountyID, district(), 0, GParam.ReportYear, period_, 0};
    // Funding model 0 fills the left list and 1 the right one. The extent is measured only for a
    // list that received rows.
    for (auto [list, model] : {std::pair{lstNSSSchools_, 0}, std::pair{lstRevSchools_, 1}}) {
        for (const FundingModelStore::School& s : FundingModelStore::schools(conn(), key, model))
            TwoListPicker::addItem(list, {s.text, s.table, s.schoolId});
        if (list->count() > 0)
            list->setExtentFromItems();
    }
}

// Reverses the packing done in LoadSchools: an item's first value is the school's table, its
// second the school id, and its text the shown line.
std::vector<FundingModelStore::School> frmFEFHFundingModel::items(QListWidget* list) const
{
    std::vector<FundingModelStore::School> out;
    for (const TwoListPicker::Item& item : TwoListPicker::items(list))
        out.push_back({item.first.toString(), item.second.toInt(), item.text});
    return out;
}

bool frmFEFHFundingModel::cmdAddNew_Click()
{
    const int chosen = district();
    // Repeats the logon district rule at the moment of storing, so the disabled combo is not the
    // only thing that enforces it.
    if (chosen <= 0 || (gGlobal().LogonUserGroup == 3 && chosen != gGlobal().LogonDistrictID)) {
        prompter().inform(QStringLiteral("Please select a school district"), kProductTitle);
        return false;
    }
    const LeaKey key{GParam.CountyID, chosen, 0, GParam.ReportYear, period_, 0};
    const bool stored = ErrorBox::guardData(QStringLiteral("saved"), kModule, QStringLiteral("SaveSchools"), [&] {
        FundingModelStore::save(conn(), key, items(lstNSSSchools_), items(lstRevSchools_));
    });
    // A failed store leaves bChanged_ as it was, so closing still asks about the moves.
    if (!stored)
        return false;
    bChanged_ = false;
    // The store runs for two empty lists as well; only the message differs, and the result is
    // still true.
    const bool empty = lstNSSSchools_->count() == 0 && lstRevSchools_->count() == 0;
    prompter().inform(empty ? QStringLiteral("No record(s) to save") : QStringLiteral("Record(s) saved"), kProductTitle);
    return true;
}

void frmFEFHFundingModel::cmdCancel_Click()
{
    if (bChanged_) {
        const SaveAnswer answer = askSaveOnClose();
        // An escaped question, or a store that failed, keeps the window and its lists.
        if (answer == SaveAnswer::Stay || (answer == SaveAnswer::Save && !cmdAddNew_Click()))
            return;
    }
    // Called on the base class by name, because this class's own reject() leads back here and
    // would never end.
    QDialog::reject();
}

void frmFEFHFundingModel::reject()
{
    cmdCancel_Click();
}
