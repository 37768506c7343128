#pragma once

#include "data/Recordset.h"

#include <QStringList>
#include <optional>

class Database;
struct CharterEntry;
struct LeaKey;

// The track rows of a county charter revenue-limit school (table ScicsTrack):
// TrackNumber 0 the single track, 1 to 5 "Track A" to "Track E", each with
// its two day counts and the ADA of 22 programs, each program followed by its
// classroom-based part.
namespace ScicsTrackRows {

// The 44 program columns, each followed by its classroom-based part.
const QStringList& programs();
// What the days page shows of the track on view: the programs and the track's days.
const QStringList& measures();
// 1 to 5 give "Track A" to "Track E"; any other number none (empty).
QString trackName(int number);
// "Track A" to "Track E" give 1 to 5; any other text 0.
int trackNumber(const QString& track);

// The school's track rows, TrackNumber ascending.
Recordset read(Database& db, const LeaKey& key);
// Every track row of the school goes.
void deleteAll(Database& db, const LeaKey& key);

// The row that takes the days page at a save: a ceased school's single track
// (0) when it has single-track days, else the track on view (1 to 5) when it
// has the track's days; none otherwise.
std::optional<int> target(const CharterEntry& entry);

// The save of the days page: a school that did not cease keeps no track row;
// a ceased school's target row is found or added and takes the page's
// values, the other mode's rows go and the rows of the other tracks stay.
// Every row left is keyed anew. Throws DbError.
void save(Database& db, const LeaKey& key, const CharterEntry& entry);

} // namespace ScicsTrackRows
