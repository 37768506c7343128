#pragma once

#include "printing/Report.h"

// The blank certification page: "Certification", the LEA's county, district,
// CDS code, fiscal year and period, the program's certification title and
// statement, and write-in lines for the contact.
class rptCert : public Report {
public:
    rptCert();
    static QString designerName() { return QStringLiteral("rptCert"); }
};
