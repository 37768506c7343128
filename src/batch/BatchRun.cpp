/*
 * Drives the batch window's Start, Abort, Delete and close requests, keeping what the window shows
 * in c_ and emitting changed() after updates. Start checks the scope, empties its calculated rows
 * and runs the chain, which calls back through the ChainHost overrides for titles, progress and
 * each step's calculation. Those callbacks also yield to the event loop, so Abort and close
 * handlers run nested inside cmdStart_Click. They therefore only set abort_ or closeRequested_ and
 * leave the unwinding to the run. running_ spans Start until one of the two idle methods sets the
 * buttons again.
 */
#include "batch/BatchRun.h"

#include "app/ControlRoutines.h"
#include "app/ErrorBox.h"
#include "app/Product.h"
#include "app/frmStatus.h"
#include "batch/BaseRevenue.h"
#include "batch/BatchChain.h"
#include "batch/BatchScope.h"
#include "batch/BatchTables.h"
#include "batch/DistrictLocalRevenue.h"
#include "batch/StartChecks.h"
#include "data/Database.h"
#include "data/DbError.h"
#include "data/clsDataAccess.h"
#include "platform/Prompter.h"

#include <QCoreApplication>

namespace {
constexpr int kShortHeight = 3075;
constexpr int kTaxHeight = 4890;

void question(const QString& text)
{
    prompter().message(text, kProductTitle, Prompter::Icon::Question, Prompter::Buttons::Ok);
}

bool confirmed(const QString& text)
{
    return prompter().message(text, kProductTitle, Prompter::Icon::Question, Prompter::Buttons::YesNo) ==
           Prompter::Answer::Yes;
}

bool confirmedNoByDefault(const QString& text)
{
    return prompter().message(text, kProductTitle, Prompter::Icon::Question, Prompter::Buttons::YesNo,
                              Prompter::Answer::No) == Prompter::Answer::Yes;
}

// The fields of the program-wide parameter object that each step sets for
// the calculation; a run gives them back as it found them.
struct StepFields {
    QString formname;
    int DistrictID;
    int FormNo;
    int SchoolId;

    static StepFields of(const clsGlobalParam& g) { return {g.formname, g.DistrictID, g.FormNo, g.SchoolId}; }
    void restore(clsGlobalParam& g) const
    {
        g.formname = formname;
        g.DistrictID = DistrictID;
        g.FormNo = FormNo;
        g.SchoolId = SchoolId;
    }
};
}

BatchRun::BatchRun(Database& db, clsGlobalParam& global, Hooks hooks) : db_(db), global_(global), hooks_(std::move(hooks))
{
}

std::optional<BatchType> BatchRun::selectedType() const
{
    return c_.typeIndex < 0 ? std::nullopt : BatchTypes::fromText(batchTypeText());
}

// An index outside the list gives an empty string, because at() requires a valid index.
QString BatchRun::batchTypeText() const
{
    return c_.typeIndex >= 0 && c_.typeIndex < c_.types.size() ? c_.types.at(c_.typeIndex) : QString();
}

// The 'f' format with no decimals avoids exponents: 1234567.6 becomes "1234568", where the default
// format would give "1.23457e+06".
QString BatchRun::localPropertyTaxText() const
{
    return QString::number(c_.txtLocRev, 'f', 0);
}

void BatchRun::Form_Load()
{
    c_.types = BatchTypes::offered(global_.LogonUserGroup);
    c_.typeIndex = c_.types.isEmpty() ? -1 : 0;
    if (global_.LogonUserGroup == 3) {
        try {
            readLocalRevenue();
        } catch (const std::exception& e) {
            reportError(e, "read", "Form_Load");
        }
    }
    EnableBatchButtons();
}

// Both boxes are assigned only after the read has returned, so a failing read leaves them as they
// were.
void BatchRun::readLocalRevenue()
{
    const LocalRevenue stored = DistrictLocalRevenue::read(db_, BatchScope::of(global_));
    c_.txtLocRev = stored.propertyTax;
    c_.txtMisc = stored.miscFunds;
}

void BatchRun::cboBatch_Click(int index)
{
    c_.typeIndex = index;
    EnableBatchButtons();
}

void BatchRun::setLocalPropertyTax(double value)
{
    c_.txtLocRev = value;
}

void BatchRun::setMiscFunds(double value)
{
    c_.txtMisc = value;
}

// Returns the window to its idle look and drops a pending abort. It leaves running_ alone, so
// after a stopped chain cmdStart_Click still goes on to idleAfterRun.
void BatchRun::EnableBatchButtons()
{
    c_.lblBatchName.clear();
    c_.lblStatus.clear();
    c_.lblPercent.clear();
    c_.cmdAbort = false;
    abort_ = false;
    c_.cmdStart = c_.cmdClose = c_.cmdDelete = c_.Frame1 = true;
    c_.Frame2 = c_.cmdTax = global_.LogonUserGroup == 3 && selectedType() == BatchType::District;
    c_.barVisible = true;
    c_.barTwips = 0;
    c_.heightTwips = kShortHeight;
    emit changed();
}

void BatchRun::cmdTax_Click()
{
    if (global_.LogonUserGroup != 3)
        return;
    c_.heightTwips = kTaxHeight;
    if (global_.ReportPeriod != 3)
        c_.txtMiscEnabled = false;
    emit changed();
}

void BatchRun::cmdStart_Click()
{
    // The reset clears the last run's labels, bar and abort flag; the next line then takes the
    // buttons away, since a yield during the run could otherwise deliver a second Start or a
    // Delete. Abort stays off until the chain calls enableAbort().
    EnableBatchButtons();
    c_.cmdStart = c_.cmdClose = c_.cmdDelete = c_.Frame1 = c_.Frame2 = c_.cmdTax = c_.cmdAbort = false;
    abort_ = false;
    running_ = true;
    closeRequested_ = false;
    emit changed();
    const std::optional<BatchType> type = selectedType();
    if (!type) {
        question(QStringLiteral("Please select a Batch process type!"));
        idleAfterRefusal(false);
        return;
    }
    const StepFields fields = StepFields::of(global_);
    try {
        runChecked(*type);
    } catch (const std::exception& e) {
        // A failure while clearing arrives here with the pointer still disabled.
        ScreenMouseEnabled(true);
        reportError(e, "calculated", "cmdStart_Click");
    }
    fields.restore(global_);
    // A refused start has already cleared running_ and set its own buttons. Going through
    // idleAfterRun as well would override them and copy mBatchParam into GParam, though a refusal
    // returns before the snapshot is made.
    if (running_)
        idleAfterRun();
}

void BatchRun::runChecked(BatchType type)
{
    const BatchScope scope = BatchScope::of(global_);
    // The checks come before the first change to the data, so a refusal leaves the calculated rows
    // in place.
    const StartChecks::Outcome outcome = StartChecks::check(db_, type, scope, c_.txtLocRev);
    if (outcome != StartChecks::Outcome::Pass) {
        idleAfterRefusal(outcome == StartChecks::Outcome::RefusedTaxBox);
        return;
    }
    c_.barVisible = true;
    c_.barTwips = 0;
    c_.lblPercent.clear();
    c_.lblBatchName = QStringLiteral("Initializing...");
    emit changed();
    ScreenMouseEnabled(false);
    // Lets the window paint "Initializing..." before the database work blocks the event loop.
    yield();
    mBatchParam = clsGlobalParam();
    GParam = clsGlobalParam();
    GParam.CopyTo(mBatchParam);
    // A district user (group 3) has the figures in the tax boxes written back after the run; a
    // county office (group 2) has its districts' stored figures read now, before ClearBatchTables,
    // and restored afterwards. Other runs keep nothing.
    const bool keepsTaxFrame = type == BatchType::District && scope.group == 3;
    const bool keepsDistrictsTaxes = type == BatchType::District && scope.group == 2;
    const DistrictLocalRevenue::StoredRevenue typed =
        keepsDistrictsTaxes ? DistrictLocalRevenue::readCleared(db_, scope) : DistrictLocalRevenue::StoredRevenue{};
    // The group cannot be both 2 and 3, so at most one branch writes.
    const auto keepTyped = [&] {
        if (keepsTaxFrame)
            DistrictLocalRevenue::keep(db_, scope, {c_.txtLocRev, c_.txtMisc});
        if (keepsDistrictsTaxes)
            DistrictLocalRevenue::restore(db_, scope, typed);
    };
    BatchTables::ClearBatchTables(db_, type, scope);
    setProgress(c_.barTwips, QStringLiteral("0 %"));
    setTitle(QStringLiteral("Loading..."));
    // The default pointer during the chain, so that Abort can be clicked.
    ScreenMouseEnabled(true);
    try {
        // A close request taken in by the yield above comes before Abort is enabled and so sets
        // closeRequested_ but not abort_. The chain looks only at abort_, hence the separate test
        // here.
        if (!closeRequested_)
            BatchChain::run(db_, scope, BatchChain::spec(type), *this);
    } catch (const std::exception&) {
        // The chain's own failure is the one told.
        try {
            keepTyped();
        } catch (const std::exception&) {
        }
        // The inner handler has ended by now, so this rethrows the chain's exception and not the
        // one from keepTyped.
        throw;
    }
    // Reached after a complete chain, an aborted one and a skipped one alike; the result of run()
    // makes no difference to the tax figures.
    keepTyped();
}

// Clearing running_ here is what tells cmdStart_Click to skip idleAfterRun. taxBox leaves the tax
// button usable when the refusal was about the tax box.
void BatchRun::idleAfterRefusal(bool taxBox)
{
    c_.cmdStart = c_.cmdClose = c_.cmdDelete = c_.Frame1 = c_.Frame2 = true;
    c_.cmdTax = taxBox;
    c_.cmdAbort = false;
    running_ = false;
    emit changed();
}

// Labels and bar are left alone, so the chain's last texts stay readable, and GParam gets back the
// values of the snapshot.
void BatchRun::idleAfterRun()
{
    c_.cmdStart = c_.cmdClose = c_.cmdDelete = c_.Frame1 = true;
    if (global_.LogonUserGroup == 3)
        c_.Frame2 = c_.cmdTax = true;
    c_.cmdAbort = false;
    abort_ = false;
    mBatchParam.CopyTo(GParam);
    running_ = false;
    emit changed();
}

// Only asks the chain to stop: the flag takes effect at the chain's next abort test, so a step in
// work is not interrupted.
void BatchRun::cmdAbort_Click()
{
    if (!confirmed(QStringLiteral(" Are you sure you want to abort this operation?")))
        return;
    c_.lblBatchName = QStringLiteral("Stopping ...Please wait");
    c_.lblPercent.clear();
    c_.barVisible = false;
    // Switching cmdAbort off prevents a second click and also makes a later close request skip its
    // question.
    c_.Frame1 = c_.cmdStart = c_.cmdClose = c_.cmdDelete = c_.cmdAbort = false;
    abort_ = true;
    emit changed();
}

// While a run is on, the window may not go at once, because cmdStart_Click is still on the stack
// beneath this call. The request is noted and AfterRun returned, or Stay when the user declines.
BatchRun::Close BatchRun::Form_QueryUnload()
{
    if (!running_)
        return Close::Now;
    // An enabled Abort button means that the chain can be stopped and that nobody has asked for it
    // yet. With the button off, the run is still starting or already stopping, so there is nothing
    // to confirm.
    if (c_.cmdAbort) {
        if (!confirmed(QStringLiteral(" Are you sure you want abort this operation?")))
            return Close::Stay;
        abort_ = true;
        mBatchParam.CopyTo(GParam);
    }
    closeRequested_ = true;
    return Close::AfterRun;
}

void BatchRun::cmdDelete_Click()
{
    c_.barTwips = 0;
    c_.lblStatus.clear();
    c_.lblPercent.clear();
    c_.lblBatchName.clear();
    emit changed();
    const std::optional<BatchType> type = selectedType();
    if (!type) {
        question(QStringLiteral(" Please select a Batch process type!"));
        return;
    }
    const QString kind = type == BatchType::District ? QStringLiteral("district")
                         : type == BatchType::County ? QStringLiteral("county")
                                                     : QStringLiteral("charter");
    // No is the default button, so a stray Enter deletes nothing.
    if (!confirmedNoByDefault(
            QStringLiteral("Are you sure you want to delete all calculated %1 revenue limits ?").arg(kind)))
        return;
    c_.lblBatchName = QStringLiteral("Deletion in progress...");
    // The whole window is disabled before the yield below, which would otherwise let clicks in
    // during the deletion.
    c_.windowEnabled = c_.cmdStart = c_.cmdDelete = c_.cmdClose = c_.cboBatch = false;
    emit changed();
    ScreenMouseEnabled(false);
    yield();
    QString done = QStringLiteral("Deletion Completed...");
    try {
        BatchTables::ClearBatchTables(db_, *type, BatchScope::of(global_));
        // Reached only when the clearing succeeded; after a failure the boxes keep their figures.
        if (type == BatchType::District && global_.LogonUserGroup == 3)
            c_.txtLocRev = c_.txtMisc = 0;
    } catch (const std::exception& e) {
        ScreenMouseEnabled(true);
        reportError(e, "deleted", "cmdDelete_Click");
        // An empty title, so that a failed deletion is not announced as completed.
        done.clear();
    }
    ScreenMouseEnabled(true);
    c_.windowEnabled = c_.cmdDelete = c_.cmdStart = c_.cmdClose = c_.cboBatch = true;
    c_.lblStatus.clear();
    c_.lblPercent.clear();
    c_.lblBatchName = done;
    emit changed();
}

void BatchRun::reportError(const std::exception& e, const char* done, const char* procedure)
{
    ErrorBox::tell(QString::fromLatin1(done), e, QStringLiteral("frmBatch"), QString::fromLatin1(procedure));
}

void BatchRun::enableAbort()
{
    c_.cmdAbort = true;
    emit changed();
}

void BatchRun::setStatus(const QString& lea)
{
    c_.lblStatus = lea;
    emit changed();
}

void BatchRun::setTitle(const QString& title)
{
    c_.lblBatchName = title;
    emit changed();
}

void BatchRun::setProgress(int barTwips, const QString& percent)
{
    c_.barTwips = barTwips;
    c_.lblPercent = percent;
    emit changed();
}

void BatchRun::clearProgress()
{
    c_.lblBatchName.clear();
    c_.lblPercent.clear();
    c_.barTwips = 0;
    emit changed();
}

// Handlers for Abort and close run inside this call, so members such as abort_ may have changed
// when it returns.
void BatchRun::yield()
{
    if (hooks_.yield)
        hooks_.yield();
    else
        QCoreApplication::processEvents();
}

void BatchRun::stopped()
{
    EnableBatchButtons();
}

void BatchRun::baseRevenue(const BaseRevenueArgs& args)
{
    if (hooks_.baseRevenue)
        hooks_.baseRevenue(*this, args);
    else
        prepare(args);
}

// Turns the preparation's false result into an exception, the form in which a failed step is
// reported to the chain. The preparation is built anew for each call and so takes the current tax
// boxes. A baseRevenue hook may call this for the real work.
void BatchRun::prepare(const BaseRevenueArgs& args)
{
    BaseRevenue preparation(db_, GParam, {batchTypeText(), localPropertyTaxText(), c_.txtMisc});
    if (!preparation.Base_Revenue(args))
        throw DbError(preparation.failure());
}

void BatchRun::showLog(const QString& text)
{
    if (hooks_.showLog)
        hooks_.showLog(text);
    else
        TransferStatus(text);
}
