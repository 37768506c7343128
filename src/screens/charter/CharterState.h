#pragma once

// The values the charter screens share with their pages and the add-record
// dialog while one of them is open: the record type of the row in work (1
// resident ADA, 11 non-resident ADA, 2 hours and days), whether that row's
// school ceased operation during the year, and whether a refused track change
// is to be undone on the days page.
struct CharterState {
    int gRecordType = 0;
    bool gCeaseOperation = false;
    bool gTrackRestore = false;
};

// The one instance of the program.
CharterState& charterState();
