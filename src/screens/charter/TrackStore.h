#pragma once

#include <QHash>
#include <QString>
#include <functional>
#include <optional>

class Recordset;

// Where a charter screen keeps the stored tracks of its school: in track
// columns of the school's row (forms 41, 45, 49) or in rows of a track
// table. Each function reads what is stored now; the screen reloads it
// after it read, saved or deleted its rows.
struct TrackStore {
    // The measures of a track ("Track A" .. "Track E") as stored, a missing
    // measure 0; none when nothing of the school's tracks is stored, so that
    // the page keeps what it shows.
    std::function<std::optional<QHash<QString, double>>(const QString& track)> track;
    // The track a school stored with several tracks opens on; empty when it is not.
    std::function<QString()> firstTrack;
    // The stored single-track days (0 without).
    std::function<double()> singleTrackDays;
    // The stored waiver (1 ticked, 0 not); none without stored tracks.
    std::function<std::optional<int>()> waiver;
    // Reads the stored tracks again; may be empty.
    std::function<void()> reload;

    // The track columns of the row on view (row: the stored row, or null).
    static TrackStore ofRow(std::function<const Recordset*()> row);
};
