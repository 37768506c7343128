#pragma once

#include "printing/EntryFormReport.h"

// The county charter revenue-limit form with its tracks (rptSciCsTrack): per
// school (group header Section4) the ADA and hours lines of its SciCs row,
// then per track row (detail Section3) the track band, whose 46 zero labels
// lblscics1 to lblscics46 print "0.00" over the values of a school without
// track rows. Its data groups the school's rows with their tracks (command1).
class rptSciCsTrack : public EntryFormReport {
public:
    rptSciCsTrack();

    // Shows or hides the zero labels of the track band.
    void showZeroLabels(bool shown);
};

