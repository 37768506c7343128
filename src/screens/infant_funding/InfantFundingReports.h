#pragma once

#include <QString>

class clsGlobalParam;

// The arguments of the infant funding report routines, in their order.
struct InfantFundingReportArgs {
    QString formCode; // not read: each routine prints its own report
    int districtId = 0;
    int countyId = 0;
    int year = 0;
    int period = 0;
    QString fiscalYearText; // the header's fiscal-year label
    QString periodText;
    QString countyText;   // the preview caption's
    QString districtText; // the preview caption's
    int schoolId = 0;
    int formNumber = 0;   // the status row whose certificate number prints
    bool batch = false;   // print without preview; outcomes go to the print log
    bool blank = false;   // an empty form
    int headerOption = 1; // blank forms: 1 the year, period and LEA in the header, 0 none of them

    // The LEA, year, period and form of a parameter object, with its
    // fiscal-year line and its county and district names; to print at once.
    static InfantFundingReportArgs of(const clsGlobalParam& p);
};

// The allocation, transfer and justification reports of a SELPA's infant
// funding for a year and period: a modal preview, or in batch mode the
// printer with the outcome appended to the print log. No rows (or a
// justification without text): "No records to print", or the log's line.
void PrintInfantFundingAllocationData(const InfantFundingReportArgs& args);
void PrintInfantFundingTransfer(const InfantFundingReportArgs& args);
void PrintInfantFundingJustification(const InfantFundingReportArgs& args);

namespace InfantFundingReports {

// The three reports of a SELPA in the main window's print run, from the
// program-wide parameter object, each after its line in the print log.
void printSelected(const clsGlobalParam& global, int districtId);

// The LEA whose blank forms print, and where.
struct BlankLea {
    int county = 0;
    QString countyName;
    int district = 0;
    QString districtName;
    int school = 0;
};
// The three blank forms of an LEA (headerOption 0: a header without the
// year, period and LEA) for the year and period of the parameter object.
void printBlank(const BlankLea& lea, const clsGlobalParam& window, int headerOption);

} // namespace InfantFundingReports
