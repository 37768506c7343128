/*
 * Adds the first-year block and the days page to an entry window and keeps them in step with the
 * row. The constructor wires them to the host and hands the save hooks to the core; after that
 * shown() refills both whenever the host reports a load, save, delete or cancel. The cease answer
 * lives in charterState(), shared with the save rules, and has to be settled before the days page
 * is cleared or its rules are applied.
 */
#include "screens/charter/CharterHostWindow.h"

#include "app/Product.h"
#include "platform/NumericBox.h"
#include "platform/Prompter.h"
#include "screens/charter/CharterState.h"
#include "screens/charter/DaysPage.h"
#include "screens/charter/TrackEvents.h"
#include "screens/common/DateText.h"
#include "screens/common/EntryPage.h"
#include "screens/common/MaskedDateBox.h"

#include <QScopedValueRollback>

CharterHostWindow::CharterHostWindow(const ScreenDescription& description, const CharterScreenRules& rules,
                                     QWidget* parent)
    : EntryHostWindow(description, parent), rules_(rules)
{
    EntryPage* ada = page(kAda);
    block_ = new FirstYearBlock(ada->picChild(), rules_.block, this);
    // Tabbing runs from the page's entry stop to the date box and on to the first bound box; a
    // page without boxes ends the chain at the date, since front() needs an element.
    QWidget::setTabOrder(ada->entryStop(), block_->dateBox());
    if (!ada->boxes().empty())
        QWidget::setTabOrder(block_->dateBox(), ada->boxes().front());
    EntryPage* daysPage = page(rules_.daysPage);
    days_ = rules_.trackMeasures.isEmpty() ? new DaysPage(daysPage, this)
                                           : new DaysPage(daysPage, rules_.trackMeasures, this);
    connect(days_, &DaysPage::userChanged, &host(), &EntryHost::markEdited);
    // The default store asks for row() each time through the lambda, so it follows the core to
    // another row instead of holding on to the one present now.
    TrackStore store = rules_.trackStore ? rules_.trackStore(*this) : TrackStore::ofRow([this] { return row(); });
    tracks_ = new TrackEvents(days_, std::move(store), [this] { return host().core().dirty(); }, this);
    wireBlock();
    connect(&host(), &EntryHost::shown, this, &CharterHostWindow::shown);
    connect(&host(), &EntryHost::laidOut, this, &CharterHostWindow::applyPageRules);
    if (rules_.nothingToDeleteResetsTracks)
        connect(&host(), &EntryHost::nothingToDelete, this, &CharterHostWindow::resetTrackMode);
    // The entry is gathered at the save, but the key is copied here. Rules without their own step
    // after the save fall back to voiding the Annual check.
    host().core().setHooks(CharterEntryRules::hooks(
        [this] { return entry(); }, host().core().key(), rules_.refusal,
        rules_.afterSave ? rules_.afterSave : &CharterEntryRules::voidAnnualCheck, rules_.writeRow));
    if (rules_.singleTrackParameter)
        host().setCheckParameters(
            [this](const clsGlobalParam&) { return CharterEntryRules::checkParameters(days_->entry()); });
    // The row was read and the pages filled while the window was built.
    shown(EntryHost::Shown::Load);
}

void CharterHostWindow::wireBlock()
{
    connect(block_, &FirstYearBlock::userChanged, &host(), &EntryHost::markEdited);
    connect(block_, &FirstYearBlock::OptionDayYesPicked, this, [this] {
        // Set before the notice and the rule, because the save rules read this shared answer and
        // not the option button.
        charterState().gCeaseOperation = true;
        const int period = host().GParam.ReportPeriod;
        const bool onRow = host().core().onRow();
        // Never shown at period 3 or while shown() is filling the answers. Otherwise it appears
        // when there is no row, or on a row if the rules ask for it; with only
        // ceaseNoticeAfterSave set, a stored row stays silent until the first save in this window.
        if (!showing_ && period != 3 &&
            (rules_.ceaseNoticeOnRow || !onRow || (rules_.ceaseNoticeAfterSave && savedSinceOpen_)))
            prompter().message(QStringLiteral("If you select Yes, days of operation must be reported."),
                               kProductTitle, Prompter::Icon::Information, Prompter::Buttons::Ok);
        days_->applyRule(period, true, std::nullopt);
    });
    connect(block_, &FirstYearBlock::OptionDayNoPicked, this, [this] {
        // Must come before clearDays(), which passes the shared answer on to the days page's rule.
        charterState().gCeaseOperation = false;
        clearDays();
    });
}

// The record set belongs to the core; null means that no row is current, so callers that can run
// without one must test for it.
const Recordset* CharterHostWindow::row() const
{
    const EntryFormCore& core = host().core();
    return core.onRow() ? &core.rows().records() : nullptr;
}

CharterEntry CharterHostWindow::entry() const
{
    return CharterEntryRules::entryOf(kRowType, *block_, *days_);
}

void CharterHostWindow::shown(EntryHost::Shown reason)
{
    // Restores the earlier value on every way out, so user picks raise the notice again once the
    // refill is over.
    const QScopedValueRollback<bool> quiet(showing_, true);
    charterState().gTrackRestore = false;
    // A refused check counts as a save too, since the row has been written by then. Nothing here
    // sets the flag back.
    if (reason == EntryHost::Shown::Save || reason == EntryHost::Shown::CheckRefused)
        savedSinceOpen_ = true;
    // Cancel shows what was read; the other reasons read or wrote the rows.
    if (reason != EntryHost::Shown::Cancel && tracks_->store().reload)
        tracks_->store().reload();
    const Recordset* r = row();
    switch (reason) {
    case EntryHost::Shown::Save:
    case EntryHost::Shown::CheckRefused:
        // The save wrote the date as a date; the answers and page 3 stay as shown.
        block_->setDater(DateText::textOfStored(r->value(QStringLiteral("Dater"))));
        break;
    // After a delete the block answers No with a blank date, and the cease answer and days follow
    // whatever row is now current.
    case EntryHost::Shown::Delete:
        block_->setOptionNo(true);
        block_->setDater(DateText::kBlank);
        showCease();
        showDays(false);
        break;
    default:
        if (r)
            block_->setDater(DateText::textOfStored(r->value(QStringLiteral("Dater"))));
        else
            block_->setDater(DateText::kBlank);
        // Without a row the question stays unanswered at load; Cancel answers No.
        showFirstYear(r || reason == EntryHost::Shown::Cancel);
        // Goes before showDays(), which without a row applies the days rule with the cease answer
        // set here.
        showCease();
        showDays(reason == EntryHost::Shown::Cancel);
        break;
    }
    host().layoutPages();
    if (reason == EntryHost::Shown::Save)
        days_->refreshSingleTrack();
}

// The first-year answer has no column of its own: a valid date means Yes, anything else No. The
// block's date must therefore be set before this is called.
void CharterHostWindow::showFirstYear(bool answered)
{
    block_->setOptionYes(false);
    block_->setOptionNo(false);
    if (!answered)
        return;
    if (DateText::dateOf(block_->Dater()).isValid())
        block_->setOptionYes(true);
    else
        block_->setOptionNo(true);
}

// The stored answer at P-1 and P-2; Yes at Annual, with or without a row.
void CharterHostWindow::showCease()
{
    const Recordset* r = row();
    const bool ceased =
        host().GParam.ReportPeriod == 3 || (r && r->value(QStringLiteral("OptionDay")).toInt() == 1);
    // Written beside the options because entry(), clearDays() and applyPageRules() read the shared
    // answer, not the block.
    charterState().gCeaseOperation = ceased;
    block_->setOptionDayYes(ceased);
    block_->setOptionDayNo(!ceased);
}

void CharterHostWindow::clearDays()
{
    days_->clearValues();
    days_->refillTracks();
    days_->setSingleTrack(false);
    days_->setMultiTrack(false);
    // Comes last, so the rule meets a page with no values and no track mode selected.
    days_->applyRule(host().GParam.ReportPeriod, charterState().gCeaseOperation, std::nullopt);
}

// Single Track chosen and at once unchosen: from another mode its handling
// zeroes the track values first.
void CharterHostWindow::resetTrackMode()
{
    days_->setSingleTrack(true);
    days_->setSingleTrack(false);
    days_->refillTracks();
    tracks_->setCurrentTrack(QString());
}

// Page 3 as the row keeps it, whatever the period and cease answer; empty
// without a row.
void CharterHostWindow::showDays(bool keepTrack)
{
    // keepTrack matters only with a row; shown() passes true for Cancel alone.
    if (!row())
        clearDays();
    else
        tracks_->showRow(keepTrack);
}

void CharterHostWindow::applyPageRules()
{
    if (!block_ || !days_)
        return;
    const int period = host().GParam.ReportPeriod;
    block_->applyRule(period, kRowType);
    days_->applyRule(period, charterState().gCeaseOperation, std::nullopt);
}
