#pragma once

#include "printing/EntryFormReport.h"

// The printed charter revenue-limit form: on the entry-form frame, one detail
// taller than a page with the cease and start-date questions, the resident and
// non-resident ADA (lines ), the supplemental hours (B-1 to B-8)
// and the days of operation with each track's ADA (C-1 to C-12). Lines stand
// where the form places them; a line that would cross a page break starts the
// next page. The cease question prints at P-1 and P-2 only.
class rptATT_CS_RL : public EntryFormReport {
public:
    rptATT_CS_RL();

    // The report's name in the designer factory.
    static QString designerName() { return QStringLiteral("rptATT_CS_RL"); }
};
