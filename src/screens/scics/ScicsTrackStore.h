#pragma once

#include "data/Recordset.h"
#include "screens/charter/TrackStore.h"

#include <functional>
#include <memory>

struct LeaKey;

// The track rows of the school on the county charter revenue-limit screen as
// last read, and the store the days page loads its tracks from.
class ScicsTrackStore {
public:
    // Reads the school's rows again (after opening, a save and a delete).
    void load(const LeaKey& key);
    const Recordset& rows() const { return rows_; }

    // The store over this object's rows; the waiver comes from the school's
    // SciCs row (row: the stored row, or null) once the school has track rows.
    static TrackStore of(std::shared_ptr<ScicsTrackStore> self, std::function<const Recordset*()> row,
                         std::function<LeaKey()> key);

private:
    // The row of the track number, or null.
    std::optional<QHash<QString, double>> values(int number) const;
    bool hasTracks() const;

    Recordset rows_;
};
