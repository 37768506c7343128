#pragma once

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

    // The track whose measures the page shows ("Track A" .. "Track E"), or empty.
    const QString& currentTrack() const { return current_; }
    void setCurrentTrack(const QString& track) { current_ = track; }
    // The eleven measures of the track from the stored row; nothing without a row.
    void loadTrack(const QString& track);
    // The waiver as the stored row keeps it.
    void loadWaiver();
    // A stored row with tracks: Multi Track, the track in the list (with
    // keepTrack, when it names one) or else Track A, its measures and the waiver.
    void showStored(bool keepTrack);
    // The days page as the stored row on view keeps it, at every period and
    // cease answer: its tracks as showStored does, else its single-track days
    // with Single Track chosen when there are any; a page with neither shows 0.
    void showRow(bool keepTrack);

private:
    DaysPage* days_;
    std::function<const Recordset*()> row_;
    std::function<bool()> refuse_;
    QString current_;
};
