#include "screens/charter/TrackEvents.h"

#include "data/Recordset.h"
#include "screens/charter/CharterState.h"
#include "screens/charter/DaysPage.h"

namespace {
const QString kSingleDays = QStringLiteral("NumberOfSchDayST");
}

TrackEvents::TrackEvents(DaysPage* days, std::function<const Recordset*()> row, std::function<bool()> refuse,
                         QObject* parent)
    : QObject(parent), days_(days), row_(std::move(row)), refuse_(std::move(refuse))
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
        days_->setValue(kSingleDays, 0.0);
        loadTrack(days_->SelectedTrack());
    });
    connect(days_, &DaysPage::MultiTrackClicked, this, [this] {
        if (refuse_()) {
            // Unsaved values of the track on view: the change is refused. With
            // no track loaded yet the list keeps the pick, so that what the page
            // shows is what a save stores.
            charterState().gTrackRestore = true;
            if (!current_.isEmpty())
                days_->setSelectedTrack(current_);
            return;
        }
        charterState().gTrackRestore = false;
        if (!days_->MultiTrack())
            return;
        days_->setValue(kSingleDays, 0.0);
        if (!row_())
            return;
        if (!TrackColumns::letterOf(days_->SelectedTrack()).isEmpty()) {
            current_ = days_->SelectedTrack();
            loadTrack(current_);
        }
        loadWaiver();
    });
}

void TrackEvents::loadTrack(const QString& track)
{
    const QString letter = TrackColumns::letterOf(track);
    if (const Recordset* r = row_(); r && !letter.isEmpty())
        days_->showTrack(TrackColumns::trackOf(*r, letter));
}

void TrackEvents::loadWaiver()
{
    if (const Recordset* r = row_())
        days_->setSBEAppWa(r->value(QStringLiteral("CHECKSBEAppWa")).toDouble() > 0 ? 1 : 0);
}

void TrackEvents::showStored(bool keepTrack)
{
    days_->setMultiTrack(true);
    days_->setSingleTrack(false);
    const QString kept = days_->SelectedTrack();
    if (keepTrack && !TrackColumns::letterOf(kept).isEmpty()) {
        current_ = kept;
    } else {
        days_->setSelectedTrack(QStringLiteral("Track A"));
        current_ = QStringLiteral("Track A");
    }
    loadTrack(current_);
    loadWaiver();
}

void TrackEvents::showRow(bool keepTrack)
{
    const Recordset* r = row_();
    if (r && TrackColumns::isMultiTrack(*r)) {
        showStored(keepTrack);
    } else {
        days_->clearValues();
        const double single = r ? r->value(kSingleDays).toDouble() : 0.0;
        if (single > 0) {
            days_->setSingleTrack(true);
            days_->setMultiTrack(false);
            days_->setValue(kSingleDays, single);
        }
    }
    if (days_->NumberOfSchDayST() == 0 && days_->SelectedTrack().isEmpty())
        days_->clearValues();
}
