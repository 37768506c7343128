#pragma once

#include <vector>

// The search by average class enrollment size over the rows on display. A
// first click looks at the first row itself, each later click starts after
// the row shown; running past the last row ends the search and goes back to
// the row shown before the click. Editing the search value starts it over.
class AverageSizeSearch {
public:
    enum class Outcome { Match, Completed, NotFound };
    struct Step {
        Outcome outcome;
        int position; // 0-based row to show
    };

    Step click(const std::vector<int>& averages, int current, int value);
    // A navigation move or a reload: the next click starts at the first row.
    void reset();
    // A cancel: the next click starts at the first row, the matches so far count.
    void stop() { started_ = false; }
    void valueEdited() { valueChanged_ = true; }

    bool started() const { return started_; }
    bool matched() const { return matched_; }

private:
    bool started_ = false;
    bool matched_ = false;
    bool valueChanged_ = false;
};
