#pragma once

#include "screens/csp/rptBRL_SD_CSP_NEW.h"

// The blank class-size worksheet, landscape: the class-size-penalty form's
// column headings, tables and fixed items with ruled rows and "Total" lines
// to be written in, the excess enrollment and grades four to eight blocks
// under their headings. Nothing is bound to data.
class rptJ7_1TO3_BLANK : public rptBRL_SD_CSP_NEW {
public:
    rptJ7_1TO3_BLANK();

    static QString designerName() { return QStringLiteral("rptJ7_1TO3_BLANK"); }
};
