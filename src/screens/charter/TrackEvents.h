#pragma once

#include "screens/charter/TrackStore.h"

#include <QObject>
#include <QString>
#include <functional>

class DaysPage;
class Recordset;

// A charter screen's answers to its days page's track events. Single Track
// empties the track on view; Multi Track loads the listed track from the
// stored row; a track picked while the screen holds edits is refused (the
// page puts the previous track back), otherwise its measures and the waiver
// come from the stored row.
class TrackEvents : public QObject {
    Q_OBJECT
public:
    // row: the stored row on view, or null; refuse: whether a track change
    // is refused now.
    TrackEvents(DaysPage* days, std::function<const Recordset*()> row, std::function<bool()> refuse,
                QObject* parent = nullptr);
    // store: where the school's tracks are kept.
    TrackEvents(DaysPage* days, TrackStore store, std::function<bool()> refuse, QObject* parent = nullptr);

    // The track whose measures the page shows ("Track A" .. "Track E"), or empty.
    const QString& currentTrack() const { return current_; }
    void setCurrentTrack(const QString& track) { current_ = track; }
    const TrackStore& store() const { return store_; }
    // The measures of the track as stored; nothing when the store has none.
    void loadTrack(const QString& track);
    // The waiver as stored.
    void loadWaiver();
    // Tracks stored: Multi Track, the track in the list (with keepTrack, when
    // it names one) or else the store's first track, its measures and the waiver.
    void showStored(bool keepTrack);
    // The days page as stored, at every period and cease answer: the tracks
    // as showStored does, else the single-track days with Single Track chosen
    // when there are any; a page with neither shows 0.
    void showRow(bool keepTrack);

private:
    DaysPage* days_;
    TrackStore store_;
    std::function<bool()> refuse_;
    QString current_;
};
