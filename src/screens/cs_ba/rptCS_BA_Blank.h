#pragma once

#include "printing/EntryFormReport.h"

// The blank basic aid supplement, portrait: the residence and line-code
// column headings, one row with to be written in, and the lines'
// legend at the end.
class rptCS_BA_Blank : public EntryFormReport {
public:
    rptCS_BA_Blank();

    static QString designerName() { return QStringLiteral("rptCS_BA_Blank"); }
};
