#include "screens/common/EntryHost.h"

#include "app/ErrorBox.h"
#include "app/Product.h"
#include "data/clsMyAdoUtils.h"
#include "editcheck/modValidationCalculation.h"
#include "framework/PyCorrection.h"
#include "platform/Prompter.h"
#include "printing/mPrintForm.h"
#include "screens/common/BusyBracket.h"
#include "screens/common/EntryPage.h"

namespace {

void inform(const QString& text)
{
    prompter().message(text, kProductTitle, Prompter::Icon::Information, Prompter::Buttons::Ok);
}

void warn(const QString& text)
{
    prompter().message(text, kProductTitle, Prompter::Icon::Warning, Prompter::Buttons::Ok);
}

} // namespace

EntryHost::EntryHost(const ScreenDescription& description, std::vector<EntryPage*> pages, QObject* parent)
    : QObject(parent), description_(description), pages_(std::move(pages))
{
    for (EntryPage* page : pages_)
        connect(page, &EntryPage::edited, this, [this](const QString& column, double value) {
            if (core_)
                core_->edit(column, value);
        });
}

EntryHost::~EntryHost() = default;

void EntryHost::load()
{
    BusyBracket busy(busyWidget_);
    GParam = clsGlobalParam();
    if (description_.beforeCopy)
        description_.beforeCopy(gGlobal());
    gGlobal().CopyTo(GParam);
    if (description_.afterCopy)
        description_.afterCopy(GParam);
    core_ = std::make_unique<EntryFormCore>(description_, LeaKey::of(GParam), StatusCounts::of(GParam));
    ErrorBox::guard(description_.windowName, QStringLiteral("Form_Load"), [this] { core_->load(); });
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
    for (EntryPage* page : pages_)
        page->showValues([this](const QString& column) { return core_->value(column); });
}

bool EntryHost::Save(bool editCheck)
{
    EntryOutcome outcome;
    {
        BusyBracket busy(busyWidget_);
        outcome = core_->save(editCheck);
    }
    if (!outcome.committed) {
        warn(QStringLiteral("The data could not be saved:\n%1").arg(outcome.failure));
        return false;
    }
    outcome.counts.into(GParam);
    fillPages();
    for (const QString& warning : outcome.warnings)
        warn(warning);
    if (outcome.editCheckRan)
        showEditCheckResult(outcome.findings, GParam);
    return true;
}

void EntryHost::Delete()
{
    if (!core_->onRow()) {
        inform(QStringLiteral("No record(s) to delete"));
        return;
    }
    if (prompter().message(QStringLiteral("Do you really want to delete?"), QStringLiteral("Delete?"),
                           Prompter::Icon::Question, Prompter::Buttons::YesNo,
                           Prompter::Answer::No) != Prompter::Answer::Yes)
        return;
    EntryOutcome outcome;
    {
        BusyBracket busy(busyWidget_);
        outcome = core_->deleteCurrent();
    }
    if (!outcome.committed) {
        warn(QStringLiteral("The data could not be deleted:\n%1").arg(outcome.failure));
        return;
    }
    outcome.counts.into(GParam);
    // The deleted form's status must not come back at closing.
    PyCorrection::state().gPyMode = false;
    fillPages();
}

void EntryHost::Cancel()
{
    BusyBracket busy(busyWidget_);
    core_->cancel();
    fillPages();
}

void EntryHost::Print()
{
    if (dirty()) {
        inform(QStringLiteral("Current record not saved and cannot be printed"));
        return;
    }
    QVariant modified;
    if (!ErrorBox::guard(description_.windowName, QStringLiteral("mnuFile_Print_Click"), [&] {
            modified = StatusStore(clsMyAdoUtils::shared()->Conn()).lastModified(core_->key());
        }))
        return;
    if (!modified.isValid() || modified.isNull()) {
        inform(QStringLiteral("No records to print"));
        return;
    }
    QString table = description_.table;
    ErrorBox::guard(description_.windowName, QStringLiteral("mnuFile_Print_Click"),
                    [&] { mPrintForm(GParam, table, false); });
}

void EntryHost::askPyCorrection()
{
    PyCorrection::CheckPyCorrection(core_->count(), GParam.ReportYear, GParam.ReportPeriod, GParam.CountyID,
                                    GParam.DistrictID, GParam.SchoolId, GParam.FormNo, true, true, true);
    StatusStore(clsMyAdoUtils::shared()->Conn()).saved(core_->key(), StatusCounts::of(GParam), false);
}

void EntryHost::closing()
{
    PyCorrection::State& py = PyCorrection::state();
    if (py.gPyMode)
        ErrorBox::guard(description_.windowName, QStringLiteral("Form_QueryUnload"), [this] { askPyCorrection(); });
    py.gPyMode = false;
    if (dirty() && prompter().message(QStringLiteral("Do you want to save the data?"), QStringLiteral("Save Data?"),
                                      Prompter::Icon::Question, Prompter::Buttons::YesNo) == Prompter::Answer::Yes) {
        if (Save(false) && py.gPyMode)
            ErrorBox::guard(description_.windowName, QStringLiteral("Form_QueryUnload"), [this] { askPyCorrection(); });
        py.gPyMode = false;
    }
}
