#pragma once

#include "printing/Report.h"

// The printed district attendance form: page header with the LEA, fiscal
// year, period and certificate number; one detail band with every line of
// sections A to D over two pages; page footer with agency, product, version,
// page count and date.
class rptATT_SD : public Report {
public:
    rptATT_SD();

    // The report's name in the designer factory.
    static QString designerName() { return QStringLiteral("rptATT_SD"); }
};
