/*
 * Offers the program to the summary branches one after another and stops at the first that returns
 * true, so their order decides which one handles a form. If none takes it, only TAXMISC gets a
 * status line from here.
 */
#include "printing/SummaryPrinter.h"

#include "printing/CharterSummaries.h"
#include "printing/CountyOfficeSummaries.h"
#include "printing/DistrictAttendanceSummaries.h"
#include "printing/PrintWait.h"
#include "printing/ProgramPrints.h"
#include "printing/SelectedReports.h"
#include "printing/SummaryFrame.h"

void SummaryPrinter::print(Database& db, const Program& p, const clsGlobalParam& window)
{
    PrintWait wait;
    wait.setMessage(QStringLiteral("Generating the Report and Printing..."));
    if (DistrictAttendanceSummaries::print(db, p, window) || CountyOfficeSummaries::print(db, p, window)
        || CharterSummaries::print(db, p, window) || ProgramPrints::printSummary(db, p, window))
        return;
    // The second tax program has no summary layout.
    if (p.formName.trimmed().toUpper() == QLatin1String("TAXMISC"))
        SummaryFrame::log(p.displayName, 7, SelectedReports::notAvailable());
}
