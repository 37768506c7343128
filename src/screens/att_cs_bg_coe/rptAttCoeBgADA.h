#pragma once

#include "printing/DescribedFormReport.h"

// The printed ADA allocation of a county charter block grant: the fixed title
// in the page header (the form name hidden), then per district of residence
// its county and district and the lines in one value column.
class rptAttCoeBgADA : public DescribedFormReport {
public:
    rptAttCoeBgADA();

    static QString designerName() { return QStringLiteral("rptAttCoeBgADA"); }
};
