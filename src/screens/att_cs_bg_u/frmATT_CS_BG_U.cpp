/*
 * Runs the block-grant entry window on top of EntryHostWindow, adding the first-year block to the
 * hours page, a controller for the days page and a caption above the pages. Whenever the host
 * shows something, shown fills these parts for a new row, no row or a stored row. The handlers in
 * wireBlock answer the cease question, and showing_ tells them when an answer is merely being
 * displayed. Record type and cease answer live in the shared charterState, from which the page
 * rules, the focus rules and the saved entry take them.
 */
#include "screens/att_cs_bg_u/frmATT_CS_BG_U.h"

#include "app/Product.h"
#include "framework/ctlTabCombo.h"
#include "platform/NumericBox.h"
#include "platform/Prompter.h"
#include "platform/Twips.h"
#include "screens/att_cs_bg_u/AttCsBgUScreen.h"
#include "screens/att_cs_bg_u/PageFocus.h"
#include "screens/charter/CharterState.h"
#include "screens/charter/DaysPage.h"
#include "screens/charter/FirstYearBlock.h"
#include "screens/charter/OptionPair.h"
#include "screens/charter/TrackEvents.h"
#include "screens/common/DateText.h"
#include "screens/common/EntryPage.h"
#include "screens/common/MaskedDateBox.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QScopedValueRollback>
#include <utility>

namespace {

// Positions in the page selector, the same numbers PageFocus uses. kDays is also the last page,
// which the constructor's loop over the pages relies on.
enum PageIndex { kHours = 2, kDays = 3 };

void inform(const QString& text)
{
    prompter().message(text, kProductTitle, Prompter::Icon::Information, Prompter::Buttons::Ok);
}


} // namespace

frmATT_CS_BG_U::frmATT_CS_BG_U(QWidget* parent) : EntryHostWindow(AttCsBgUScreen::description(), parent)
{
    EntryPage* hours = page(kHours);
    BlockLayout layout;
    layout.kind = BlockKind::ByRecordType;
    layout.labelA = true;
    block_ = new FirstYearBlock(hours->picChild(), layout, this);
    // Qt tabs through widgets in order of creation, and the block is created after the page, so
    // its date box is placed by hand between the entry stop and the first hours box.
    QWidget::setTabOrder(hours->entryStop(), block_->dateBox());
    if (!hours->boxes().empty())
        QWidget::setTabOrder(block_->dateBox(), hours->boxes().front());
    days_ = new DaysPage(page(kDays), this);

    Label1_ = new QLabel(this);
    Label1_->setObjectName(QStringLiteral("Label1"));
    QFont bold = Label1_->font();
    bold.setBold(true);
    Label1_->setFont(bold);
    // The caption has its own band above the pages, as tall as its text needs.
    setRoomAbovePages(std::max(twipsToPixels(300), QFontMetrics(bold).height() + 2));
    // A page switch arrives as a Show event of the page, which eventFilter uses to renew the
    // caption.
    for (int i = 0; i <= kDays; ++i)
        page(i)->installEventFilter(this);
    wireBlock();
    wireDays();
    connect(&host(), &EntryHost::shown, this, &frmATT_CS_BG_U::shown);
    connect(&host(), &EntryHost::laidOut, this, &frmATT_CS_BG_U::applyPageRules);
    host().core().setHooks(BlockGrantRules::hooks([this] { return entry(); }, host().core().key()));
    host().setCheckParameters([this](const clsGlobalParam&) { return CharterEntryRules::checkParameters(days_->entry()); });
    // The rows were read and the pages filled while the window was built.
    shown(EntryHost::Shown::Load);
}

void frmATT_CS_BG_U::wireBlock()
{
    connect(block_, &FirstYearBlock::userChanged, &host(), &EntryHost::markEdited);
    connect(block_, &FirstYearBlock::OptionDayYesPicked, this, [this] {
        charterState().gCeaseOperation = true;
        const int period = host().GParam.ReportPeriod;
        // The reminder is for a user's own choice only, and not at Annual (period 3). On a stored
        // row it appears only while bCeaseWarning_ is set, which shown does at Load and takes back
        // when another row is shown.
        if (!showing_ && period != 3 && (bCeaseWarning_ || !host().core().onRow()))
            inform(QStringLiteral("If you select Yes, days of operation must be reported."));
        days_->applyRule(period, true, charterState().gRecordType);
    });
    connect(block_, &FirstYearBlock::OptionDayNoPicked, this, [this] {
        charterState().gCeaseOperation = false;
        const int period = host().GParam.ReportPeriod;
        days_->applyRule(period, false, charterState().gRecordType);
        // While a row is being shown the handler must stop here, or it would wipe the stored days.
        // After a user's No the days and both track modes are cleared, and the rule is applied
        // again to the emptied page.
        if (showing_)
            return;
        days_->clearValues();
        days_->modes()->set(0, false);
        days_->modes()->set(1, false);
        days_->applyRule(period, false, charterState().gRecordType);
    });
}

// The second callback tells TrackEvents whether a track change may be refused. std::exchange reads
// and clears bFreshRow_ in one step, so the first question on a fresh row gets false whatever
// dirty() says, and later ones depend on dirty() alone.
void frmATT_CS_BG_U::wireDays()
{
    connect(days_, &DaysPage::userChanged, &host(), &EntryHost::markEdited);
    // A new row's first track change is never refused.
    tracks_ = new TrackEvents(
        days_, [this] { return row(); },
        [this] { return !std::exchange(bFreshRow_, false) && host().core().dirty(); }, this);
}

// Gives nullptr when no row is current. The pointer refers to the core's own records, so callers
// should ask again rather than keep it.
const Recordset* frmATT_CS_BG_U::row() const
{
    const EntryFormCore& core = host().core();
    return core.onRow() ? &core.rows().records() : nullptr;
}

CharterEntry frmATT_CS_BG_U::entry() const
{
    return CharterEntryRules::entryOf(charterState().gRecordType, *block_, *days_);
}

void frmATT_CS_BG_U::shown(EntryHost::Shown reason)
{
    // Restores the earlier value on leaving the function by any path, so the option handlers stay
    // quiet exactly as long as the fields are being filled.
    const QScopedValueRollback<bool> quiet(showing_, true);
    EntryFormCore& core = host().core();
    CharterState& state = charterState();
    if (core.adding()) {
        showCaption();
        block_->setDater(DateText::kBlank);
        // A new hours-and-days row starts with the first-year question
        // unanswered, and at Annual with the school ceased.
        const bool hoursRow = state.gRecordType == 2;
        // With neither option set, BlockGrantRules::refusal holds back the save of an hours row
        // until the question is answered; ADA rows start with No.
        block_->setOptionYes(false);
        block_->setOptionNo(!hoursRow);
        const bool ceased = hoursRow && host().GParam.ReportPeriod == 3;
        state.gCeaseOperation = ceased;
        block_->setOptionDayYes(ceased);
        block_->setOptionDayNo(!ceased);
        days_->refillTracks();
        days_->clearValues();
        tracks_->setCurrentTrack(QString());
    } else if (!core.onRow()) {
        showNoRow();
    } else {
        const Recordset& r = core.rows().records();
        // Must come before the caption and the days, since showCaption, showDays and
        // applyPageRules read the type from the shared state.
        state.gRecordType = r.value(QStringLiteral("TYPE")).toInt();
        showCaption();
        const QString stored = DateText::textOfStored(r.value(QStringLiteral("Dater")));
        // A refused edit check ends the command before the refused-track flag is cleared.
        if (reason != EntryHost::Shown::CheckRefused)
            state.gTrackRestore = false;
        switch (reason) {
        case EntryHost::Shown::Save:
        case EntryHost::Shown::CheckRefused:
            block_->setDater(stored);
            if (state.gRecordType == 2) {
                const bool ceased = r.value(QStringLiteral("OptionDay")).toInt() == 1;
                state.gCeaseOperation = ceased;
                block_->setOptionDayYes(ceased);
                block_->setOptionDayNo(!ceased);
            }
            // The row is no longer fresh, so the next track change with unsaved edits can be
            // refused.
            bFreshRow_ = false;
            break;
        case EntryHost::Shown::Cancel:
            block_->setDater(stored);
            showDays(true);
            break;
        default:
            // Has to precede showAnswers, which derives the first-year answer from the date in the
            // block.
            block_->setDater(stored);
            showAnswers();
            // At Load these two branches override the stored OptionDay that showAnswers has just
            // applied: an ADA row comes up as not ceased, an hours row at Annual as ceased.
            if (reason == EntryHost::Shown::Load && state.gRecordType != 2) {
                block_->setOptionDayNo(true);
                state.gCeaseOperation = false;
            } else if (reason == EntryHost::Shown::Load && host().GParam.ReportPeriod == 3) {
                block_->setOptionDayYes(true);
                state.gCeaseOperation = true;
            }
            showDays(false);
            bFreshRow_ = reason != EntryHost::Shown::Load;
            bCeaseWarning_ = reason == EntryHost::Shown::Load;
            break;
        }
    }
    // Comes after the state is settled, because applyPageRules, connected to laidOut, reads the
    // record type and the cease answer from it.
    host().layoutPages();
    if (reason == EntryHost::Shown::Save)
        days_->refreshSingleTrack();
}

// The caption names the record type of the page on view: the row's on the
// ADA pages, the hours and days on theirs. A record type or district type
// without a caption leaves the caption as it was.
void frmATT_CS_BG_U::showCaption()
{
    const bool hoursAndDays = page(kHours)->isVisible() || page(kDays)->isVisible();
    const int type = hoursAndDays ? 2 : charterState().gRecordType;
    const QString caption = AttCsBgUScreen::recordTypeCaption(type, gGlobal().DistrictType);
    if (!caption.isEmpty())
        Label1_->setText(caption);
}

bool frmATT_CS_BG_U::eventFilter(QObject* watched, QEvent* event)
{
    // An empty caption means that no row is shown, and it stays empty when the page changes. The
    // event itself is passed on to the base class.
    if (event->type() == QEvent::Show && Label1_ && !Label1_->text().isEmpty())
        showCaption();
    return EntryHostWindow::eventFilter(watched, event);
}

bool frmATT_CS_BG_U::entersPage(int index)
{
    PageFocus::Situation s;
    s.recordType = charterState().gRecordType;
    s.period = host().GParam.ReportPeriod;
    s.hasRows = host().core().rows().count() > 0;
    s.trackChosen = days_->SingleTrack() || days_->MultiTrack();
    return PageFocus::entersPage(index, s);
}

bool frmATT_CS_BG_U::leavesPage(int index)
{
    return PageFocus::leavesPage(index, charterState().gRecordType);
}

// Both questions fall back to No and the days are emptied; clearing the caption also keeps
// eventFilter from writing it again.
void frmATT_CS_BG_U::showNoRow()
{
    Label1_->clear();
    block_->setDater(DateText::kBlank);
    block_->setOptionNo(true);
    block_->setOptionDayNo(true);
    charterState().gCeaseOperation = false;
    days_->refillTracks();
    days_->clearValues();
}

void frmATT_CS_BG_U::showAnswers()
{
    const Recordset& r = host().core().rows().records();
    // The first-year answer is not read from the row: a valid start date means Yes, a blank one
    // No.
    if (DateText::dateOf(block_->Dater()).isValid())
        block_->setOptionYes(true);
    else
        block_->setOptionNo(true);
    const bool ceased = r.value(QStringLiteral("OptionDay")).toInt() == 1;
    charterState().gCeaseOperation = ceased;
    block_->setOptionDayYes(ceased);
    block_->setOptionDayNo(!ceased);
}

void frmATT_CS_BG_U::showDays(bool keepTrack)
{
    // ADA rows have no days to show, so the page is emptied, except after Cancel, which passes
    // keepTrack and always goes through showRow.
    if (charterState().gRecordType != 2 && !keepTrack) {
        days_->refillTracks();
        days_->clearValues();
        return;
    }
    tracks_->showRow(keepTrack);
}

void frmATT_CS_BG_U::applyPageRules()
{
    if (!block_ || !days_)
        return;
    const CharterState& state = charterState();
    const int period = host().GParam.ReportPeriod;
    block_->applyRule(period, state.gRecordType);
    days_->applyRule(period, state.gCeaseOperation, state.gRecordType);
    // The caption fills the band between the selector and the pages, which the constructor
    // reserved with setRoomAbovePages.
    const int labelTop = selector()->y() + selector()->height();
    Label1_->setGeometry(twipsToPixels(180), labelTop, width(), pagesTop() - labelTop);
}
