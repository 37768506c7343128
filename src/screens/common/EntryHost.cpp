#include "screens/common/EntryHost.h"

#include "app/ControlRoutines.h"
#include "app/ErrorBox.h"
#include "app/Product.h"
#include "data/Database.h"
#include "data/DbError.h"
#include "data/clsDataAccess.h"
#include "data/clsMyAdoUtils.h"
#include "editcheck/modValidationCalculation.h"
#include "framework/CertKeys.h"
#include "framework/FormNotes.h"
#include "framework/FormStatus.h"
#include "framework/PageBinding.h"
#include "framework/PyCorrection.h"
#include "platform/Prompter.h"
#include "printing/mPrintForm.h"
#include "screens/common/BusyBracket.h"
#include "screens/common/EntryPage.h"

namespace {

Database& conn()
{
    return clsMyAdoUtils::shared()->Conn();
}

void inform(const QString& text)
{
    prompter().message(text, kProductTitle, Prompter::Icon::Information, Prompter::Buttons::Ok);
}

} // namespace

EntryHost::EntryHost(EntryForm form, std::vector<EntryPage*> pages, QObject* parent)
    : QObject(parent), form_(std::move(form)), pages_(std::move(pages))
{
    for (EntryPage* page : pages_)
        connect(page, &EntryPage::PropChanged, this, [this] { bDirty = true; });
}

QString EntryHost::loadQuery() const
{
    return QStringLiteral("SELECT * FROM %1 WHERE COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? AND FISCAL_YEAR = ? "
                          "AND PERIOD_ID = ? AND SCHOOL_ID = ?")
        .arg(conn().requireTable(form_.table));
}

QVariantList EntryHost::keys() const
{
    return {GParam.CountyID, GParam.DistrictID, GParam.ReportYear, GParam.ReportPeriod, GParam.SchoolId};
}

void EntryHost::readRows(Database& db)
{
    rs_ = clsDataAccess::read(db, loadQuery(), keys());
    if (rs_.RecordCount() > 0)
        rs_.MoveFirst();
}

void EntryHost::load()
{
    BusyBracket busy(busyWidget_);
    GParam = clsGlobalParam();
    gGlobal().CopyTo(GParam);
    ErrorBox::guard(form_.windowName, QStringLiteral("Form_Load"), [this] { readRows(conn()); });
    layoutPages();
    fillPages();
    PyCorrection::state().gPyMode = false;
}

void EntryHost::layoutPages()
{
    for (EntryPage* page : pages_)
        ErrorBox::guard(page->spec().className, QStringLiteral("SetLEAType"), [&] { page->SetLEAType(GParam); });
}

void EntryHost::fillPages()
{
    const bool blank = !rs_.isOpen() || rs_.IsEOF() || rs_.RecordCount() < 1;
    for (EntryPage* page : pages_)
        PageBinding::SetValuesFromRs(rs_, page, blank);
    bDirty = false;
}

void EntryHost::resetDependentForms(Database& db)
{
    for (int formNo : form_.dependentForms)
        db.execute(QStringLiteral("UPDATE LEA_FORMS_STATUS SET NUM_ERROR = NULL, NUM_WARNING = NULL, "
                                  "LAST_EDIT_CHECK_DATE = NULL WHERE FISCAL_YEAR = ? AND PERIOD_ID = ? AND "
                                  "COUNTY_ID = ? AND FORM_NO = ? AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = 0"),
                   {GParam.ReportYear, GParam.ReportPeriod, GParam.CountyID, formNo, GParam.DistrictID});
}

void EntryHost::saveRows(Database& db, bool editCheck)
{
    // The row with its keys, then the pages into it, written back.
    if (rs_.IsEOF() || rs_.RecordCount() < 1) {
        rs_.AddNew();
        rs_.setValue(QStringLiteral("COUNTY_ID"), GParam.CountyID);
        rs_.setValue(QStringLiteral("SCHOOL_DISTRICT_ID"), GParam.DistrictID);
        rs_.setValue(QStringLiteral("FISCAL_YEAR"), GParam.ReportYear);
        rs_.setValue(QStringLiteral("PERIOD_ID"), GParam.ReportPeriod);
        rs_.setValue(QStringLiteral("SCHOOL_ID"), 0);
    }
    for (EntryPage* page : pages_)
        PageBinding::SetValuesInRs(rs_, page);
    clsDataAccess::writeBack(db, rs_);
    resetDependentForms(db);

    // The calculation, the record key and the form's certificate number.
    CallCalcComponent(form_.table, rs_, nullptr);
    CertKeys::SetCertKeysInRs(form_.table, rs_, true);
    clsDataAccess::writeBack(db, rs_);
    const int position = rs_.AbsolutePosition();
    GParam.CertKey = CertKeys::GetGroupCertKey(rs_, CertKeys::GetSortOrder(GParam, QString()));
    rs_.setAbsolutePosition(position);
    GParam.LastModifiedDate = QDateTime::currentDateTime();
    GParam.NumRecord = rs_.RecordCount();

    if (editCheck)
        Validate(form_.table, rs_, GParam, false, nullptr);
    FormStatus::UpdateCOEFormsStatus(GParam, editCheck);
}

bool EntryHost::Save(bool editCheck)
{
    BusyBracket busy(busyWidget_);
    const Recordset before = rs_;
    const clsGlobalParam paramBefore = GParam;
    try {
        Database& db = conn();
        Transaction tx(db);
        saveRows(db, editCheck);
        tx.commit();
    } catch (const std::exception& e) {
        rs_ = before;
        GParam = paramBefore;
        prompter().message(QStringLiteral("The data could not be saved:\n%1").arg(QString::fromUtf8(e.what())),
                           kProductTitle, Prompter::Icon::Warning, Prompter::Buttons::Ok);
        return false;
    }
    PyCorrection::SetPyMode();
    fillPages();
    return true;
}

void EntryHost::clearSavedState()
{
    GParam.NumRecord = 0;
    GParam.CertKey = 0;
    GParam.NumError = 0;
    GParam.NumWarning = 0;
    GParam.LastModifiedDate = QDateTime();
    GParam.EditCheckDate = QDateTime();
}

void EntryHost::Delete()
{
    if (rs_.IsEOF() || rs_.RecordCount() < 1) {
        inform(QStringLiteral("No record(s) to delete"));
        return;
    }
    if (prompter().message(QStringLiteral("Do you really want to delete?"), QStringLiteral("Delete?"),
                           Prompter::Icon::Question, Prompter::Buttons::YesNo) != Prompter::Answer::Yes)
        return;
    BusyBracket busy(busyWidget_);
    const Recordset before = rs_;
    try {
        Database& db = conn();
        Transaction tx(db);
        rs_.Delete();
        clsDataAccess::writeBack(db, rs_);
        FormStatus::UpdateSetCOEFormsStatus(GParam, true);
        resetDependentForms(db);
        FormNotes::DarvNotesDeletion(GParam.ReportYear, GParam.DistrictID, GParam.CountyID, 0, form_.table,
                                     GParam.ReportPeriod);
        tx.commit();
        readRows(db);
    } catch (const std::exception& e) {
        rs_ = before;
        prompter().message(QStringLiteral("The data could not be deleted:\n%1").arg(QString::fromUtf8(e.what())),
                           kProductTitle, Prompter::Icon::Warning, Prompter::Buttons::Ok);
        return;
    }
    // The deleted form's status must not come back at closing.
    clearSavedState();
    PyCorrection::state().gPyMode = false;
    fillPages();
}

void EntryHost::Cancel()
{
    BusyBracket busy(busyWidget_);
    fillPages();
}

void EntryHost::Print()
{
    if (bDirty) {
        inform(QStringLiteral("Current record not saved and cannot be printed"));
        return;
    }
    QVariant modified;
    if (!ErrorBox::guard(form_.windowName, QStringLiteral("mnuFile_Print_Click"), [&] {
            modified = conn().scalar(QStringLiteral("SELECT LAST_MODIFIED_DATE FROM LEA_FORMS_STATUS WHERE "
                                                    "FISCAL_YEAR = ? AND COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? "
                                                    "AND PERIOD_ID = ? AND SCHOOL_ID = ? AND FORM_NO = ?"),
                                     {GParam.ReportYear, GParam.CountyID, GParam.DistrictID, GParam.ReportPeriod,
                                      GParam.SchoolId, GParam.FormNo});
        }))
        return;
    if (!modified.isValid() || modified.isNull()) {
        inform(QStringLiteral("No records to print"));
        return;
    }
    QString table = form_.table;
    ErrorBox::guard(form_.windowName, QStringLiteral("mnuFile_Print_Click"), [&] { mPrintForm(GParam, table, false); });
}

void EntryHost::askPyCorrection()
{
    PyCorrection::CheckPyCorrection(rs_.RecordCount(), GParam.ReportYear, GParam.ReportPeriod, GParam.CountyID,
                                    GParam.DistrictID, GParam.SchoolId, GParam.FormNo, true, true, true);
    FormStatus::UpdateCOEFormsStatus(GParam, false);
}

void EntryHost::closing()
{
    PyCorrection::State& py = PyCorrection::state();
    if (py.gPyMode)
        ErrorBox::guard(form_.windowName, QStringLiteral("Form_QueryUnload"), [this] { askPyCorrection(); });
    py.gPyMode = false;
    if (bDirty && prompter().message(QStringLiteral("Do you want to save the data?"), QStringLiteral("Save Data?"),
                                     Prompter::Icon::Question, Prompter::Buttons::YesNo) == Prompter::Answer::Yes) {
        if (Save(false) && py.gPyMode)
            ErrorBox::guard(form_.windowName, QStringLiteral("Form_QueryUnload"), [this] { askPyCorrection(); });
        py.gPyMode = false;
    }
}
