#pragma once

#include "printing/DescribedFormReport.h"

// The printed district attendance form: the entry-form frame with every line
// of sections A to D from the screen's description.
class rptATT_SD : public DescribedFormReport {
public:
    rptATT_SD();

    // The report's name in the designer factory.
    static QString designerName() { return QStringLiteral("rptATT_SD"); }
};
