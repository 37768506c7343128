/*
 * Moves stored track values onto the days page, at the page's signals or when the screen calls
 * showRow. Handlers read the page's options, take values from the store and write them back to the
 * page; nothing here writes to the store. The member current_ names the track that a refused pick
 * returns to.
 */
#include "screens/charter/TrackEvents.h"

#include "screens/charter/CharterState.h"
#include "screens/charter/DaysPage.h"

namespace {
const QString kSingleDays = QStringLiteral("NumberOfSchDayST");
}

TrackEvents::TrackEvents(DaysPage* days, std::function<const Recordset*()> row, std::function<bool()> refuse,
                         QObject* parent)
    : TrackEvents(days, TrackStore::ofRow(std::move(row)), std::move(refuse), parent)
{
}

TrackEvents::TrackEvents(DaysPage* days, TrackStore store, std::function<bool()> refuse, QObject* parent)
    : QObject(parent), days_(days), store_(std::move(store)), refuse_(std::move(refuse))
{
    connect(days_, &DaysPage::SingleTrackCheck, this, [this] {
        if (!days_->SingleTrack())
            return;
        days_->showTrack({});
        days_->setSelectedTrack(QString());
    });
    connect(days_, &DaysPage::MultiTrackCheck, this, [this] {
        if (!days_->MultiTrack())
            return;
        // TrackColumns::save takes days above 0 as single-track, so they must go when several
        // tracks are chosen.
        days_->setValue(kSingleDays, 0.0);
        loadTrack(days_->SelectedTrack());
    });
    connect(days_, &DaysPage::MultiTrackClicked, this, [this] {
        // Asked before anything is loaded, since loading would overwrite the unsaved values.
        if (refuse_()) {
            // Unsaved values of the track on view: the change is refused. With
            // no track loaded yet the list keeps the pick, so that what the page
            // shows is what a save stores.
            charterState().gTrackRestore = true;
            if (!current_.isEmpty())
                days_->setSelectedTrack(current_);
            return;
        }
        // Reset ahead of the returns below, so that a flag from an earlier refusal does not
        // outlast an accepted change.
        charterState().gTrackRestore = false;
        if (!days_->MultiTrack())
            return;
        days_->setValue(kSingleDays, 0.0);
        const QString picked = days_->SelectedTrack();
        if (TrackColumns::letterOf(picked).isEmpty())
            return;
        // Without stored values current_ stays with the old track, whose measures are still on the
        // page.
        if (const auto values = store_.track(picked)) {
            current_ = picked;
            days_->showTrack(*values);
            loadWaiver();
        }
    });
}

void TrackEvents::loadTrack(const QString& track)
{
    // Leaves current_ alone; showStored sets it before calling.
    if (const auto values = store_.track(track))
        days_->showTrack(*values);
}

void TrackEvents::loadWaiver()
{
    if (const auto waiver = store_.waiver())
        days_->setSBEAppWa(*waiver);
}

void TrackEvents::showStored(bool keepTrack)
{
    days_->setMultiTrack(true);
    days_->setSingleTrack(false);
    const QString kept = days_->SelectedTrack();
    // With keepTrack and "Track C" in the list, C is loaded again; an empty list falls back to the
    // store's first track.
    if (keepTrack && !TrackColumns::letterOf(kept).isEmpty()) {
        current_ = kept;
    } else {
        current_ = store_.firstTrack();
        days_->setSelectedTrack(current_);
    }
    loadTrack(current_);
    loadWaiver();
}

void TrackEvents::showRow(bool keepTrack)
{
    if (!store_.firstTrack().isEmpty()) {
        showStored(keepTrack);
    } else {
        // Clearing comes before the stored days are written, so the new value is not lost to it.
        days_->clearValues();
        const double single = store_.singleTrackDays();
        if (single > 0) {
            days_->setSingleTrack(true);
            days_->setMultiTrack(false);
            days_->setValue(kSingleDays, single);
        }
    }
    // Judges the page after either branch: stored days of 175 fail the test and stay on view.
    if (days_->NumberOfSchDayST() == 0 && days_->SelectedTrack().isEmpty())
        days_->clearValues();
}
