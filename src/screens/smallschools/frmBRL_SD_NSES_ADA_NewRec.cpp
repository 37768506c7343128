/*
 * Asks the user which school a new small school row is for and turns down a school that already
 * has one. choose runs the dialog modally and returns the school id, or 0 if none was accepted.
 * The form number in GParam selects the label, the list of schools and the table searched for an
 * existing row. The dialog adds no row itself: cmdAddNew_Click records the choice in closeMode_
 * and schoolId_, and choose reads them once the dialog has closed.
 */
#include "screens/smallschools/frmBRL_SD_NSES_ADA_NewRec.h"

#include "app/DataCombo.h"
#include "app/ErrorBox.h"
#include "app/GlobalLookups.h"
#include "app/Product.h"
#include "data/Database.h"
#include "data/clsMyAdoUtils.h"
#include "framework/LeaKey.h"
#include "platform/Prompter.h"
#include "platform/Twips.h"
#include "screens/smallschools/SmallSchoolScreens.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {

// The wording that depends on the form: the label beside the list and the message when nothing is
// selected.
struct Kind {
    const char* label;
    const char* noPick;
};

Kind kindOf(int formNo)
{
    switch (formNo) {
    case 111: return {"Small Elementary School", "Please select an elementary school"};
    case 112: return {"Small High School", "Please select a high school"};
    default: return {"School List", "Please select a continuation high school"};
    }
}

} // namespace

frmBRL_SD_NSES_ADA_NewRec::frmBRL_SD_NSES_ADA_NewRec(const clsGlobalParam& param, QWidget* parent)
    : QDialog(parent), GParam(param)
{
    setObjectName(QStringLiteral("frmBRL_SD_NSES_ADA_NewRec"));
    setWindowTitle(QStringLiteral("Add New Record"));
    setModal(true);
    setFixedSize(twipsToPixels(6465), twipsToPixels(3255));

    lblSchool_ = new QLabel(this);
    lblSchool_->setObjectName(QStringLiteral("lblSchool"));
    lblSchool_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    dcoSCHOOL_ = new DataCombo(this);
    dcoSCHOOL_->setObjectName(QStringLiteral("dcoSCHOOL"));
    dcoSCHOOL_->setGeometry(twipsRect(3360, 1200, 2715, 315));
    cmdAddNew_ = new QPushButton(QStringLiteral("&Add Record"), this);
    cmdAddNew_->setObjectName(QStringLiteral("cmdAddNew"));
    cmdAddNew_->setGeometry(twipsRect(1560, 2280, 1515, 435));
    // Keeps this button from becoming the default when it takes the focus, so Cancel remains the
    // default button throughout.
    cmdAddNew_->setAutoDefault(false);
    cmdCancel_ = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel_->setGeometry(twipsRect(3360, 2280, 1515, 435));
    // Enter in the list closes the dialog as Cancel does.
    cmdCancel_->setDefault(true);
    setTabOrder(dcoSCHOOL_, cmdAddNew_);
    setTabOrder(cmdAddNew_, cmdCancel_);
    connect(cmdAddNew_, &QPushButton::clicked, this, &frmBRL_SD_NSES_ADA_NewRec::cmdAddNew_Click);
    connect(cmdCancel_, &QPushButton::clicked, this, &frmBRL_SD_NSES_ADA_NewRec::cmdCancel_Click);
    // Has to follow the creation of the controls, which Form_Load fills. The guard's result is not
    // used, so the dialog opens even if loading the list fails.
    ErrorBox::guard(objectName(), QStringLiteral("Form_Load"), [this] { Form_Load(); });
    dcoSCHOOL_->setFocus();
}

int frmBRL_SD_NSES_ADA_NewRec::choose(const clsGlobalParam& param)
{
    // A local object, so the choice is read before it goes out of scope. CloseMode decides here,
    // not the result of exec.
    frmBRL_SD_NSES_ADA_NewRec dialog(param, QApplication::activeWindow());
    dialog.exec();
    return dialog.CloseMode() ? dialog.SchoolId() : 0;
}

void frmBRL_SD_NSES_ADA_NewRec::Form_Load()
{
    const Kind kind = kindOf(GParam.FormNo);
    lblSchool_->setText(QString::fromLatin1(kind.label));
    // The label's right edge stays at 2970 twips, 390 before the list at 3360, so a longer text
    // grows to the left and not into the list.
    const int width = lblSchool_->sizeHint().width();
    lblSchool_->setGeometry(twipsToPixels(3360 - 390) - width, twipsToPixels(1200), width, twipsToPixels(315));
    dcoSCHOOL_->setListField(QStringLiteral("school_name"));
    dcoSCHOOL_->setBoundColumn(QStringLiteral("school_ID"));
    LeaLookups lookups = lookupsOf(GParam);
    const QVariant county = GParam.CountyID;
    std::optional<Recordset> schools = GParam.FormNo == 111   ? lookups.getRS_DistrictsHE(county)
                                       : GParam.FormNo == 112 ? lookups.getRS_DistrictsHigh(county)
                                                              : lookups.getRS_DistrictsNSCHS(county);
    // If the lookup gives no recordset, the list receives an empty one.
    dcoSCHOOL_->setRowSource(schools ? *schools : Recordset());
}

void frmBRL_SD_NSES_ADA_NewRec::cmdAddNew_Click()
{
    if (dcoSCHOOL_->text().isEmpty()) {
        prompter().inform(QString::fromLatin1(kindOf(GParam.FormNo).noPick), kProductTitle);
        return;
    }
    const int school = dcoSCHOOL_->boundValue().toInt();
    bool exists = false;
    // A failed query leaves exists at false, just as a free school does. The guard's own result
    // must therefore be tested, or a failure would pass as a school without a row; the dialog
    // stays open instead.
    if (!ErrorBox::guard(objectName(), QStringLiteral("cmdAddNew_Click"), [&] {
            Database& db = clsMyAdoUtils::shared()->Conn();
            // Only the school is replaced; the other parts of the key remain those of the screen
            // in work.
            LeaKey key = LeaKey::of(GParam);
            key.school = school;
            // Taken from the screen description, so that the search and the entry screen use the
            // same table.
            const QString table = db.requireTable(SmallSchoolScreens::ofForm(GParam.FormNo).table);
            exists = db.scalar(QStringLiteral("SELECT 1 FROM %1 WHERE %2 LIMIT 1").arg(table, LeaKey::rowClause()),
                               key.rowValues())
                         .isValid();
        }))
        return;
    if (exists) {
        prompter().inform(QStringLiteral("Record already exists for this selection"), kProductTitle);
        return;
    }
    // Both fields must be set before the dialog closes, because choose reads them as soon as exec
    // returns.
    closeMode_ = true;
    schoolId_ = school;
    accept();
}

void frmBRL_SD_NSES_ADA_NewRec::keyPressEvent(QKeyEvent* event)
{
    // No button is the cancel button: Escape leaves the dialog open.
    if (event->key() == Qt::Key_Escape)
        return;
    // Enter goes on to QDialog, which clicks the default button.
    QDialog::keyPressEvent(event);
}

void frmBRL_SD_NSES_ADA_NewRec::cmdCancel_Click()
{
    // Clears any recorded choice, so that choose returns 0 and the caller gets no school.
    closeMode_ = false;
    schoolId_ = 0;
    reject();
}
