#pragma once

// When a page of the charter block-grant screen passes the focus on: into
// its first box when the focus enters it, and on to the next page when the
// focus leaves its last box. Pages in selector order: 0 "Elementary and High
// School", 1 "NPS/LCI ADA", 2 "Supplemental Instructional Hours", 3 "Days of
// Operation". Only the pages in use for the row's record type do.
namespace PageFocus {

struct Situation {
    int recordType = 0;
    int period = 0;
    bool hasRows = false;    // the screen holds at least one stored row
    bool trackChosen = false; // the days page has Single Track or Multi Track selected
};

bool entersPage(int page, const Situation& s);
bool leavesPage(int page, int recordType);

} // namespace PageFocus
