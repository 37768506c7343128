#pragma once

#include "printing/Report.h"

// The certificate page: title, county and fiscal year; per certified export
// row the certificate number, CDS code, period, school and district; the
// program's certification title lines and statements; the contact block; a
// new page after each export row.
class rptCertPage : public Report {
public:
    rptCertPage();
    static QString designerName() { return QStringLiteral("rptCertPage"); }
    // The preview window's size.
    void Init() override;
};
