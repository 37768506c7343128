#pragma once

#include "printing/EntryFormReport.h"

// The printed class-size-penalty form, landscape: the column headings of the
// full-period and less-than-full-period tables under the title block; in the
// body the kindergarten and grades one to three tables with their total
// lines, the excess enrollment blocks beside their fixed items, the grades
// four to eight block and the excluded small schools. The print fills every
// table and block; none is bound to data. All labels print in one
// fixed-pitch font so that the table lines keep their columns.
class rptBRL_SD_CSP_NEW : public EntryFormReport {
public:
    rptBRL_SD_CSP_NEW() : rptBRL_SD_CSP_NEW(designerName()) {}

    static QString designerName() { return QStringLiteral("rptBRL_SD_CSP_NEW"); }
    // The text of the fixed item labels: each item followed by dots up to the
    // width, one item a line.
    static QString itemList(const QStringList& items, int width);
    // The height of one line of the table labels, in twips.
    static double tableLineHeight();

protected:
    // The same layout under another designer's name.
    explicit rptBRL_SD_CSP_NEW(const QString& name);
};
