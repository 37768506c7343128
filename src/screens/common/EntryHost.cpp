/*
 * Drives an entry screen between its pages and its EntryFormCore. load() copies the parameter
 * object, builds a new core with the description's hooks and shows the row. Page edits then flow
 * into the core, and the save, check and delete commands run through commit(), which takes over
 * the new counts before the pages are shown again. load() has to come before the commands, as most
 * of them use core_ without testing it. Where the result of ErrorBox::guard is tested, false ends
 * the command.
 */
#include "screens/common/EntryHost.h"

#include "app/ErrorBox.h"
#include "app/Product.h"
#include "data/clsMyAdoUtils.h"
#include "editcheck/modValidationCalculation.h"
#include "framework/PyCorrection.h"
#include "platform/Prompter.h"
#include "platform/SaveQuestion.h"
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
    for (size_t i = 0; i < pages_.size(); ++i) {
        // A page past the end of the description's list counts as bound. Edits of an unbound page
        // only mark the screen dirty; their values do not reach the core.
        const bool bound = i >= description_.pages.size() || description_.pages[i].bound;
        connect(pages_[i], &EntryPage::edited, this, [this, bound](const QString& column, const QVariant& value) {
            if (!core_)
                return;
            if (!bound) {
                markEdited();
                return;
            }
            // The state before the edit is kept so that rowsChanged goes out only for an edit that
            // finds the row not yet dirty.
            const bool wasDirty = core_->dirty();
            core_->edit(column, value);
            if (!wasDirty)
                emit rowsChanged();
        });
    }
}

EntryHost::~EntryHost() = default;

void EntryHost::load(const clsGlobalParam* source)
{
    BusyBracket busy(busyWidget_);
    GParam = clsGlobalParam();
    // beforeCopy gets the program-wide object even when another source is given; anything it sets
    // there is part of the copy only when source is null.
    if (description_.beforeCopy)
        description_.beforeCopy(gGlobal());
    (source ? *source : gGlobal()).CopyTo(GParam);
    if (description_.afterCopy)
        description_.afterCopy(GParam);
    // Key and counts are taken after afterCopy has run, so a change that hook makes to them
    // decides which rows the core works on.
    core_ = std::make_unique<EntryFormCore>(description_, LeaKey::of(GParam), StatusCounts::of(GParam));
    EntryFormCore::Hooks hooks;
    hooks.newRow = description_.rows.newRow;
    // The hooks read core_ when they run, not here, so they see the key and the edited values of
    // that moment.
    if (description_.afterSave)
        hooks.afterSave = [this](Recordset&, Database& db) { description_.afterSave(db, core_->key()); };
    if (description_.saveRefusal)
        hooks.refuse = [this](Database&) {
            return description_.saveRefusal([this](const QString& column) { return core_->value(column); });
        };
    core_->setHooks(hooks);
    ErrorBox::guard(description_.windowName, QStringLiteral("Form_Load"), [this] { core_->load(); });
    // While this is set, activated() asks for Add New; AddNew() and showView() clear it.
    waitsForAddNew_ = severalRows() && !core_->onRow();
    layoutPages();
    showRow();
    // This flag is program-wide, so a correction left pending elsewhere would otherwise make
    // closing() ask about it here.
    PyCorrection::state().gPyMode = false;
}

void EntryHost::layoutPages()
{
    // Each page has a guard of its own, so an error in one does not keep the next from being laid
    // out.
    for (EntryPage* page : pages_)
        ErrorBox::guard(page->spec().className, QStringLiteral("SetLEAType"), [&] { page->SetLEAType(GParam); });
    emit laidOut();
}

void EntryHost::fillPages()
{
    // Unbound pages are passed over, since their edits do not go through the core either.
    for (size_t i = 0; i < pages_.size(); ++i)
        if (i >= description_.pages.size() || description_.pages[i].bound)
            pages_[i]->showValues([this](const QString& column) { return core_->value(column); });
}

void EntryHost::markEdited()
{
    if (!core_)
        return;
    const bool wasDirty = core_->dirty();
    core_->markEdited();
    if (!wasDirty)
        emit rowsChanged();
}

void EntryHost::showRow(Shown reason)
{
    // With one row per LEA there are no row keys to show and the pages are not closed for want of
    // a row, so filling them is enough.
    if (!severalRows()) {
        fillPages();
        emit rowsChanged();
        emit shown(reason);
        return;
    }
    // A pending new row is not stored yet, so its keys come from the row set; otherwise they are
    // read from the current row in rowKeys order. With neither, the list stays empty, which blanks
    // and closes the pages below.
    QVariantList keys;
    if (core_->adding())
        keys = core_->rows().newKeys();
    else if (core_->onRow())
        for (const QString& column : description_.rowKeys)
            keys << core_->value(column);
    auto text = [&keys](int i) { return i < keys.size() ? keys[i].toString() : QString(); };
    // Finds a key by its column name, ignoring case. A column that is no row key, or a screen
    // without a row, gives an invalid variant.
    const auto keyOf = [this, &keys](const QString& column) {
        const qsizetype i = description_.rowKeys.indexOf(column, Qt::CaseInsensitive);
        return i >= 0 && i < keys.size() ? keys[i] : QVariant();
    };
    for (EntryPage* page : pages_) {
        page->showResidence(text(0), text(1), GParam.ReportYear);
        page->showIdentity(keyOf, GParam.ReportYear);
    }
    // rowShown is given GParam and may limit it to this row, so the pages are laid out again
    // before they are filled.
    if (!keys.isEmpty() && description_.rows.rowShown) {
        ErrorBox::guard(description_.windowName, QStringLiteral("ShowRecord"), [&] {
            description_.rows.rowShown(GParam, keys, clsMyAdoUtils::shared()->Conn());
        });
        layoutPages();
    }
    fillPages();
    const bool open = !keys.isEmpty();
    for (EntryPage* page : pages_)
        page->setEnabled(open);
    emit rowsChanged();
    emit shown(reason);
}

void EntryHost::tellAddNew()
{
    inform(QStringLiteral("Click Add New to add a new record"));
}

void EntryHost::Move(RowSet::Move move)
{
    // A dirty row does not move: its edits must be saved or cancelled first.
    if (!core_->canMove(move) || core_->dirty())
        return;
    BusyBracket busy(busyWidget_);
    core_->move(move);
    showRow(Shown::Move);
}

void EntryHost::AddNew()
{
    // Cleared ahead of the early returns, so activation stops asking for Add New once it was
    // pressed, even if no keys are chosen.
    waitsForAddNew_ = false;
    if (!description_.rows.chooseKeys || core_->adding() || core_->dirty())
        return;
    QVariantList keys;
    ErrorBox::guard(description_.windowName, QStringLiteral("cmdAddNew_Click"),
                    [&] { keys = description_.rows.chooseKeys(GParam); });
    if (keys.isEmpty()) {
        if (!core_->onRow())
            tellAddNew();
        return;
    }
    core_->addNew(keys);
    // Start values are entered as edits of the pending row: after addNew() has made it, and before
    // showRow() fills the pages from it.
    if (description_.rows.startValues) {
        const QVariantMap values = description_.rows.startValues();
        for (auto v = values.cbegin(); v != values.cend(); ++v)
            core_->edit(v.key(), v.value());
    }
    showRow(Shown::Add);
}

void EntryHost::showView(const QString& column, const QVariant& value, bool tellEmpty)
{
    waitsForAddNew_ = false;
    {
        BusyBracket busy(busyWidget_);
        // Both steps share one guard; if either fails, the pages are not filled again and no Add
        // New hint follows.
        if (!ErrorBox::guard(description_.windowName, QStringLiteral("ShowView"), [&] {
                core_->load();
                core_->setView(column, value);
            }))
            return;
        showRow(Shown::Load);
    }
    if (tellEmpty && !core_->onRow())
        tellAddNew();
}

bool EntryHost::activated()
{
    // The hook's text is asked for at the moment of activation and goes before the fixed text. An
    // empty notice opens no box but still counts as shown.
    if (!noticeShown_ || description_.noticeOnEveryActivation) {
        noticeShown_ = true;
        const QString notice =
            description_.openingNoticeFor ? description_.openingNoticeFor(gGlobal()) : description_.openingNotice;
        if (!notice.isEmpty())
            inform(notice);
    }
    if (!waitsForAddNew_)
        return false;
    tellAddNew();
    return true;
}

bool EntryHost::Save(bool editCheck)
{
    if (severalRows() && !core_->onRow() && !core_->adding())
        return false;
    // These notices see the values as edited and do not stop the save.
    if (description_.saveNotices)
        for (const QString& notice : description_.saveNotices([this](const QString& column) { return core_->value(column); }))
            inform(notice);
    // The test before the edit check reads other forms only: it may run before the save.
    QString refusal;
    // A refusal text only drops the edit check: the save still runs, and the text is shown after
    // the pages are filled again. An error in the test itself ends the command before anything is
    // saved.
    if (editCheck && description_.checkRefusal &&
        !ErrorBox::guard(description_.windowName, QStringLiteral("cmdEditCheck_Click"), [&] {
            refusal = description_.checkRefusal(GParam, clsMyAdoUtils::shared()->Conn());
        }))
        return false;
    // Held in a local because the core receives a pointer to it; a null pointer stands for a
    // screen without checkParameters.
    const QVariantMap parameters = description_.checkParameters ? description_.checkParameters(GParam) : QVariantMap();
    EntryOutcome outcome;
    if (!commit(
            [&] { return core_->save(editCheck && refusal.isEmpty(), description_.checkParameters ? &parameters : nullptr); },
            "saved", outcome))
        return false;
    showRow(refusal.isEmpty() ? Shown::Save : Shown::CheckRefused);
    if (!refusal.isEmpty())
        inform(refusal);
    showFindings(outcome);
    return true;
}

bool EntryHost::SaveEditsOnly()
{
    EntryOutcome outcome;
    if (!commit([this] { return core_->saveEditsOnly(); }, "saved", outcome))
        return false;
    showRow(Shown::Save);
    return true;
}

void EntryHost::EditCheck()
{
    const QVariantMap parameters = description_.checkParameters ? description_.checkParameters(GParam) : QVariantMap();
    EntryOutcome outcome;
    if (commit([&] { return core_->check(description_.checkParameters ? &parameters : nullptr); }, "checked", outcome))
        showFindings(outcome);
}

void EntryHost::takeCounts(const clsGlobalParam& other)
{
    const StatusCounts counts = StatusCounts::of(other);
    // GParam and the core each hold counts, so both are set. No countsChanged goes out, or two
    // screens of one form would keep answering each other.
    counts.into(GParam);
    if (core_)
        core_->setCounts(counts);
}

bool EntryHost::commit(const std::function<EntryOutcome()>& step, const char* done, EntryOutcome& outcome)
{
    {
        // The bracket ends before the outcome is reported, so message boxes do not open while the
        // window is disabled.
        BusyBracket busy(busyWidget_);
        outcome = step();
    }
    // Tested first, so that a rule's refusal is told in its own words and not as a data failure.
    if (!outcome.refusal.isEmpty()) {
        inform(outcome.refusal);
        return false;
    }
    if (!outcome.committed) {
        ErrorBox::showDataFailure(QLatin1String(done), outcome.failure);
        return false;
    }
    takeOutcome(outcome);
    return true;
}

void EntryHost::takeOutcome(const EntryOutcome& outcome)
{
    outcome.counts.into(GParam);
    emit countsChanged();
}

void EntryHost::showFindings(EntryOutcome& outcome)
{
    for (const QString& warning : outcome.warnings)
        warn(warning);
    if (outcome.editCheckRan)
        showEditCheckResult(outcome.findings, GParam);
}

void EntryHost::Delete()
{
    if (!core_->onRow()) {
        inform(QStringLiteral("No record(s) to delete"));
        emit nothingToDelete();
        return;
    }
    QString question = QStringLiteral("Do you really want to delete?");
    // The hook may word the question for this row from the database; if it fails, nothing is
    // deleted.
    if (description_.deleteQuestion &&
        !ErrorBox::guard(description_.windowName, QStringLiteral("cmdDelete_Click"), [&] {
            question = description_.deleteQuestion(core_->key(), clsMyAdoUtils::shared()->Conn());
        }))
        return;
    if (prompter().message(question, QStringLiteral("Delete?"), Prompter::Icon::Question, Prompter::Buttons::YesNo,
                           Prompter::Answer::No) != Prompter::Answer::Yes)
        return;
    EntryOutcome outcome;
    if (!commit([this] { return core_->deleteCurrent(); }, "deleted", outcome))
        return;
    // The deleted form's status must not come back at closing.
    if (outcome.statusReset)
        PyCorrection::state().gPyMode = false;
    showRow(Shown::Delete);
    if (severalRows() && !core_->onRow())
        tellAddNew();
}

void EntryHost::Cancel()
{
    {
        BusyBracket busy(busyWidget_);
        core_->cancel();
        showRow(Shown::Cancel);
    }
    if (severalRows() && !core_->onRow())
        tellAddNew();
}

void EntryHost::Print(bool summary)
{
    if (dirty() && !description_.printsUnsaved) {
        inform(QStringLiteral("Current record not saved and cannot be printed"));
        return;
    }
    QVariant modified;
    if (!ErrorBox::guard(description_.windowName, QStringLiteral("mnuFile_Print_Click"), [&] {
            modified = StatusStore(clsMyAdoUtils::shared()->Conn()).lastModified(core_->key());
        }))
        return;
    // The last-modified value in the status row decides whether there is a form to print; without
    // one the report is not started.
    if (!modified.isValid() || modified.isNull()) {
        inform(QStringLiteral("No records to print"));
        return;
    }
    QString table = description_.table;
    ErrorBox::guard(description_.windowName, QStringLiteral("mnuFile_Print_Click"), [&] {
        if (description_.printRoutine)
            description_.printRoutine(GParam);
        else
            mPrintForm(GParam, table, summary);
    });
}

void EntryHost::askPyCorrection()
{
    PyCorrection::CheckPyCorrection(core_->count(), GParam.ReportYear, GParam.ReportPeriod, GParam.CountyID,
                                    GParam.DistrictID, GParam.SchoolId, GParam.FormNo, true, true, true);
    StatusStore(clsMyAdoUtils::shared()->Conn()).saved(core_->key(), StatusCounts::of(GParam), false);
}

bool EntryHost::closing(EntryHost* form)
{
    PyCorrection::State& py = PyCorrection::state();
    // Only the correction prompt uses the given form; the dirty test and the save stay with this
    // host.
    EntryHost& corrected = form ? *form : *this;
    auto askCorrection = [&] {
        if (py.gPyMode)
            ErrorBox::guard(description_.windowName, QStringLiteral("Form_QueryUnload"),
                            [&corrected] { corrected.askPyCorrection(); });
        py.gPyMode = false;
    };
    // Asked here for a correction pending from an earlier save, and again after the save below,
    // which may set the flag anew. Clearing the flag each time keeps one correction from being
    // asked about twice.
    askCorrection();
    if (!dirty())
        return true;
    const SaveAnswer answer = askSaveOnClose();
    // An escaped question keeps the window and its edits, as a refused save does.
    if (answer == SaveAnswer::Stay)
        return false;
    // An answer other than Stay or Save falls through to true, and the edits go with the window.
    if (answer == SaveAnswer::Save) {
        if (!Save(false))
            return false;
        askCorrection();
    }
    return true;
}
