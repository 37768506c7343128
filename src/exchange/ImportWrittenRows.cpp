/*
 * Keeps, for one merge step, which file row each stored row last came from; start must open each
 * step, as it clears the pairs of the one before.
 */
#include "exchange/ImportWrittenRows.h"

#include <algorithm>

void ImportWrittenRows::start(bool known)
{
    known_ = known;
    rows_.clear();
}

void ImportWrittenRows::inserted(qint64 rowId, size_t sourceRow)
{
    if (known_)
        rows_.emplace_back(rowId, sourceRow);
}

void ImportWrittenRows::overwritten(qint64 rowId, size_t sourceRow)
{
    if (!known_)
        return;
    const auto it = std::find_if(rows_.begin(), rows_.end(), [&](const auto& r) { return r.first == rowId; });
    // A row id not recorded here ends the tracking for the rest of the step, and held then returns
    // none.
    if (it == rows_.end()) {
        known_ = false;
        rows_.clear();
        return;
    }
    it->second = sourceRow;
}

std::optional<std::vector<size_t>> ImportWrittenRows::held() const
{
    if (!known_)
        return std::nullopt;
    std::vector<size_t> out;
    out.reserve(rows_.size());
    for (const auto& r : rows_)
        out.push_back(r.second);
    return out;
}
