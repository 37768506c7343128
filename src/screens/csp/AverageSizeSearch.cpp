/*
 * Scans forward from the row shown and remembers between clicks whether the search has matched, so
 * that reaching the end can be told as completed or not found.
 */
#include "screens/csp/AverageSizeSearch.h"

AverageSizeSearch::Step AverageSizeSearch::click(const std::vector<int>& averages, int current, int value)
{
    int from = current + 1;
    if (!started_) {
        from = 0;
        started_ = true;
    }
    if (valueChanged_) {
        from = 0;
        valueChanged_ = false;
    }
    for (int i = from; i < int(averages.size()); ++i)
        if (averages[i] == value) {
            matched_ = true;
            return {Outcome::Match, i};
        }
    const Outcome end = matched_ ? Outcome::Completed : Outcome::NotFound;
    matched_ = false;
    started_ = false;
    // The caller's own position comes back, so its row stays.
    return {end, current};
}

void AverageSizeSearch::reset()
{
    started_ = false;
    matched_ = false;
}
