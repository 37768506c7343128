/*
 * Produces the three infant funding reports through one routine, run, which a Kind record steers
 * with its query, titles and hooks. run gets the layout from the factory, reads the rows, adds an
 * empty row for a blank form or stops when there is nothing to print, then fills the header and
 * footer and sends the report to preview or printer. Batch outcomes gather in the shared
 * PrintStatusText, so the order of the calls is the order of the log. The public routines wrap run
 * in an error guard, and printAll calls them one after another.
 */
#include "screens/infant_funding/InfantFundingReports.h"

#include "app/ErrorBox.h"
#include "app/Product.h"
#include "app/clsGlobalParam.h"
#include "app/frmWait.h"
#include "data/clsDataAccess.h"
#include "data/clsMyAdoUtils.h"
#include "framework/StatusStore.h"
#include "platform/Prompter.h"
#include "printing/PrintState.h"
#include "printing/ReportFactory.h"
#include "printing/ReportFormat.h"
#include "printing/ReportFrame.h"
#include "printing/ReportOutput.h"
#include "screens/infant_funding/InfantFundingAllocationFormulas.h"
#include "screens/infant_funding/rptInfantFundingTransfer.h"

#include <QApplication>

namespace {

const QString kHeader = QStringLiteral("Section1");
const QString kFooter = QStringLiteral("Sec45");
const QString kNoRecords = QStringLiteral("\t - No Records to Print");

// What sets the three routines apart.
struct Kind {
    // The name under which the error guard runs the report; code below is the key the report
    // factory looks up.
    const char* routine;
    const char* code;
    const char* title;
    // The column set to null on the row that a blank form adds.
    const char* blankColumn;
    bool logLineBreak; // the count line ends with CR LF
    // The rows' query up to its order: SELECT ... WHERE with the LEA's
    // county, school, district, year and period, in that order.
    const char* select;
    // Kept apart from the query because a blank form's extra condition goes between the two. It
    // starts with a space, or is empty where no order is needed.
    const char* order;
    // The rows as the layout binds them; none: as read.
    Recordset (*bound)(Recordset& rows) = nullptr;
    // The layout of a blank form; none: as designed.
    void (*blankForm)(Report& report) = nullptr;
    // Printed only where the row's text is not blank.
    bool needsText = false;
};

// Both joins are inner joins, so an allocation row prints only if its district has a parameter row
// for the year and the year has a Param row. The bound values select the SELPA that owns the
// allocation, while SelpaAUDist and SelpaAUDistSchoolId name the district on each line. A column
// that the computed fields read must be in this select list.
const Kind kAllocation{
    "PrintInfantFundingAllocationData", "INFANTFUNDINGALLOCATIONDATA",
    "SELPA Infant Funding Ages 0-2 Program Allocation Report", "P2AllocDISOp", false,
    "SELECT p.county_id, p.school_district_id, p.SchoolDistrictName, a.SelpaAUDist, "
    "a.P1AllocSDC1Se, a.P1AllocSDC2Se, a.P1AllocSDC1NSe, a.P1AllocSDC2Nse, a.P1AllocResSplt, a.P1AllocDIS, "
    "a.P1AllocSDC1SeOp, a.P1AllocSDC2SeOp, a.P1AllocSDC1NSeOp, a.P1AllocSDC2NseOp, a.P1AllocResSpltOp, a.P1AllocDISOp, "
    "a.P2AllocSDC1Se, a.P2AllocSDC2Se, a.P2AllocSDC1NSe, a.P2AllocSDC2Nse, a.P2AllocResSplt, a.P2AllocDIS, "
    "a.P2AllocSDC1SeOp, a.P2AllocSDC2SeOp, a.P2AllocSDC1NSeOp, a.P2AllocSDC2NseOp, a.P2AllocResSpltOp, a.P2AllocDISOp, "
    "p.AU_county, p.SDCrate, "
    // what the computed lines read besides
    "p.RSPrate, p.DISrate, p.Aiderate, p.SSR, p.NSSSR, p.SSSR, r.COLASDC, r.COLARSP, r.COLADIS, r.COLAAides, "
    "a.InDTSCert, a.InDTSClass "
    "FROM (InfantFundingAllocation a INNER JOIN LeaSelpaParams p ON a.SelpaAUDist = p.school_district_id "
    "AND a.SelpaAUDistSchoolId = p.school_id AND a.COUNTY_ID = p.AU_county AND a.FISCAL_YEAR = p.fiscal_year) "
    "INNER JOIN Param r ON a.FISCAL_YEAR = r.FISCAL_YEAR "
    "WHERE a.COUNTY_ID = ? AND a.SCHOOL_ID = ? AND a.SCHOOL_DISTRICT_ID = ? AND a.FISCAL_YEAR = ? AND a.PERIOD_ID = ?",
    " ORDER BY a.SelpaAUDist, a.SelpaAUDistSchoolId", InfantFundingAllocationFormulas::withComputedFields,
    // no total on a blank form
    [](Report& r) { r.control(QStringLiteral("ReportFooter"), QStringLiteral("txtTotal")).setVisible(false); }};

// TrType 1 gives the "Sending" and "Transferring in" captions; any other value, null included,
// gives the other pair. TrType leads the sort order, so the rows of one direction stay together.
// The blank form's hook casts to a reference, which throws if the factory's report is not an
// rptInfantFundingTransfer.
const Kind kTransfer{
    "PrintInfantFundingTransfer", "INFANTFUNDINGTRANSFER", "Infant Units Transferred", "TrSDC1", false,
    "SELECT SelpaAU, SelpaAUName, SelpaAuSchoolId, SelpaDist, SelpaDistrictName, SelpaDistSchoolId, "
    "TrSDC1, TrSDC2, TrRs, TrDIS, "
    "CASE WHEN TrType = 1 THEN 'Sending SELPA AU' ELSE 'Receiving SELPA AU' END AS SELPACaption, "
    "CASE WHEN TrType = 1 THEN 'Transferring in SELPA District' ELSE 'Transferring out SELPA District' END "
    "AS DISTRICTCaption FROM InfantFundingTransfer "
    "WHERE COUNTY_ID = ? AND SCHOOL_ID = ? AND SCHOOL_DISTRICT_ID = ? AND FISCAL_YEAR = ? AND PERIOD_ID = ?",
    " ORDER BY TrType, SelpaAU, SelpaAuSchoolId, SelpaDist, SelpaDistSchoolId", nullptr,
    [](Report& r) { dynamic_cast<rptInfantFundingTransfer&>(r).showBothDirections(); }};

// The text is the only column, and needsText makes a row with blank text count as no record. As
// the last report of printAll, it also closes the log entry with a line break.
const Kind kJustification{
    "PrintInfantFundingJustification", "INFANTFUNDINGJUSTIFICATION",
    "SELPA District Infant Funding Ages 0-2 Programmatic Justification", "Justification", true,
    "SELECT Justification FROM InfantFunding "
    "WHERE COUNTY_ID = ? AND SCHOOL_ID = ? AND SCHOOL_DISTRICT_ID = ? AND FISCAL_YEAR = ? AND PERIOD_ID = ?", "", nullptr,
    nullptr, true};

void setCaption(Report& report, const QString& section, const char* control, const QString& text)
{
    report.control(section, QString::fromLatin1(control)).setCaption(text);
}

// "No records to print" on the screen, or the print log's line.
void tellNoRecords(const InfantFundingReportArgs& args, const QString& logEnd)
{
    // In batch mode the outcome is appended to the log and no message box interrupts the run.
    if (args.batch) {
        printState().PrintStatusText += kNoRecords + logEnd;
        return;
    }
    // The wait text is emptied and pending events are handled before the message box opens, so the
    // screen is up to date behind it.
    ShowWaitMsg(QString());
    QApplication::processEvents();
    prompter().inform(QStringLiteral("No records to print"), kProductTitle);
}

// The county line and the SELPA's names from the LEA list of the year.
void leaLines(Report& report, Database& db, const InfantFundingReportArgs& args)
{
    // The values are bound as district, school, county and year, unlike the report queries, which
    // start with the county.
    Recordset lea = clsDataAccess::read(db,
                                        QStringLiteral("SELECT county_name, SELPA_NAME, SCHOOL_NAME, SCHOOL_DISTRICT_NAME "
                                                       "FROM TKM_LEAS WHERE SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = ? AND "
                                                       "COUNTY_ID = ? AND FISCAL_YEAR = ?"),
                                        {args.districtId, args.schoolId, args.countyId, args.year});
    // Without an LEA row for the year the captions stay as the layout left them.
    if (lea.RecordCount() == 0)
        return;
    lea.MoveFirst();
    auto text = [&lea](const char* column) { return ReportFormat::text(lea.value(QString::fromLatin1(column))).trimmed(); };
    // A SELPA's row names the SELPA as its school and its administrative unit as its district.
    const QString selpa = text("SELPA_NAME").isEmpty() ? text("SCHOOL_NAME") : text("SELPA_NAME");
    setCaption(report, kHeader, "lblCountyName", QStringLiteral("County: ") + text("county_name"));
    setCaption(report, kHeader, "lblName", selpa);
    setCaption(report, kHeader, "lblAu", text("SCHOOL_DISTRICT_NAME"));
    setCaption(report, kHeader, "lblLea", text("SCHOOL_DISTRICT_NAME"));
}

void run(const Kind& kind, const InfantFundingReportArgs& args)
{
    const QString code = QString::fromLatin1(kind.code);
    std::unique_ptr<Report> report = ReportFactory::GetReport(code);
    // Checked before use, so a missing registration raises a readable error inside the guard.
    if (!report)
        throw ReportError(QStringLiteral("The report %1 is not registered.").arg(code));
    Database& db = clsMyAdoUtils::shared()->Conn();
    QString sql = QString::fromLatin1(kind.select);
    // The condition is false for every row, so the result is empty but still has the columns that
    // the layout binds and the added row needs.
    if (args.blank)
        sql += QStringLiteral(" AND ( 1 <> 1 )");
    sql += QString::fromLatin1(kind.order);
    // The order of the values must match the placeholders that every Kind's query ends with.
    Recordset rows = clsDataAccess::read(db, sql, {args.countyId, args.schoolId, args.districtId, args.year, args.period});
    // Runs before a blank row is added, so the computed columns exist by then and that row's
    // values in them stay null.
    if (kind.bound)
        rows = kind.bound(rows);

    // Only a batch run with header option 0 or 1 gets the empty row. Any other blank request has
    // no rows, because of the false condition above, and ends as "no records".
    const bool blankRow = args.batch && args.blank && (args.headerOption == 0 || args.headerOption == 1);
    if (blankRow) {
        rows.AddNew();
        rows.setValue(QString::fromLatin1(kind.blankColumn), QVariant());
        if (kind.blankForm)
            kind.blankForm(*report);
    } else if (rows.RecordCount() == 0) {
        tellNoRecords(args, QString());
        return;
    } else if (kind.needsText && !args.blank) {
        // Only the first row's text is tested, and text made up of spaces counts as blank.
        rows.MoveFirst();
        if (ReportFormat::text(rows.value(QStringLiteral("Justification"))).trimmed().isEmpty()) {
            tellNoRecords(args, QStringLiteral("\r\n"));
            return;
        }
    }
    rows.MoveFirst();
    // Read now because the rows are moved into the report on the next line. A blank form counts 1,
    // its added row.
    const int count = rows.RecordCount();
    report->setDataSource(std::move(rows));

    // Such a form shows the captions for county, year and period without their values.
    const bool bareHeader = args.blank && args.headerOption == 0;
    setCaption(*report, kHeader, "lblformname", QString::fromLatin1(kind.title));
    // The label is right-aligned, so the eight no-break spaces push the words to the left and
    // leave room to write in the year.
    setCaption(*report, kHeader, "lblFiscalYear",
               bareHeader ? QStringLiteral("Fiscal Year:") + QString(8, QChar(0x00A0)) : args.fiscalYearText);
    setCaption(*report, kHeader, "lblperiod", bareHeader ? QString() : args.periodText);
    setCaption(*report, kFooter, "lblVersion", QStringLiteral("%1-%2").arg(args.year).arg(versionText()));
    // In either mode the report carries no visible certificate line.
    if (gGlobal().ReconciliationMode || gGlobal().ForecastingMode)
        report->control(kHeader, QStringLiteral("lblCertKey")).setVisible(false);
    setCaption(*report, kFooter, "Label4", ReportFrame::productLine());
    // An empty part still takes its place between separators, so the caption has five parts in
    // every case.
    report->Caption = QStringList{QStringLiteral("Infant Funding"), args.fiscalYearText, args.periodText, args.countyText,
                                  args.districtText}
                          .join(QStringLiteral(" \\ "));
    report->Width = 740;
    report->Height = 520;
    if (bareHeader)
        setCaption(*report, kHeader, "lblCountyName", QStringLiteral("County:"));
    else
        leaLines(*report, db, args);
    // A blank form has no saved status to show, so the status row is read for real data only. The
    // form number is part of its key, next to the LEA, year and period.
    if (!args.blank) {
        Recordset status = StatusStore(db).read({.county = args.countyId,
                                                 .district = args.districtId,
                                                 .school = args.schoolId,
                                                 .year = args.year,
                                                 .period = args.period,
                                                 .form = args.formNumber});
        ReportFrame::certificateLine(*report, status);
    }

    report->setOrientation(QPageLayout::Portrait);
    // A preview ends the routine here and writes nothing to the log.
    if (!args.batch) {
        reportOutput().preview(*report);
        return;
    }
    // The count is logged only when print reports success; otherwise nothing is added here.
    if (reportOutput().print(*report))
        printState().PrintStatusText += QStringLiteral("\t - Number of Record(s) Printed = %1").arg(count)
                                        + (kind.logLineBreak ? QStringLiteral("\r\n") : QString());
}

void print(const Kind& kind, const InfantFundingReportArgs& args)
{
    ErrorBox::guard(QStringLiteral("modMain"), QString::fromLatin1(kind.routine), [&] { run(kind, args); });
}

// The three routines in their order; in the print run each after its line in the print log.
void printAll(const InfantFundingReportArgs& args, bool logLines)
{
    // The public routines are called rather than run, so each report has its own error guard.
    const std::pair<const char*, void (*)(const InfantFundingReportArgs&)> reports[] = {
        {" Infant Funding Allocation ", PrintInfantFundingAllocationData},
        {" Infant Funding Transfer ", PrintInfantFundingTransfer},
        {" Infant Funding Justification ", PrintInfantFundingJustification},
    };
    for (const auto& [line, routine] : reports) {
        // The name goes in first and the outcome follows on the same line, as in " Infant Funding
        // Transfer", a tab, then "- Number of Record(s) Printed = 4".
        if (logLines)
            printState().PrintStatusText += QStringLiteral("\r\n\t\t") + QString::fromLatin1(line);
        routine(args);
    }
}

} // namespace

void PrintInfantFundingAllocationData(const InfantFundingReportArgs& args)
{
    print(kAllocation, args);
}

void PrintInfantFundingTransfer(const InfantFundingReportArgs& args)
{
    print(kTransfer, args);
}

void PrintInfantFundingJustification(const InfantFundingReportArgs& args)
{
    print(kJustification, args);
}

InfantFundingReportArgs InfantFundingReportArgs::of(const clsGlobalParam& p)
{
    // The fields named here must keep the order of their declaration. batch, blank and
    // headerOption are left at false, false and 1, for the caller to change.
    return {.formCode = p.formname,
            .districtId = p.DistrictID,
            .countyId = p.CountyID,
            .year = p.ReportYear,
            .period = p.ReportPeriod,
            .fiscalYearText = ReportFrame::fiscalYearLine(p.FiscalYearText),
            .periodText = p.PeriodText,
            .countyText = p.CountyName,
            .districtText = p.DistrictName,
            .schoolId = p.SchoolId,
            .formNumber = p.FormNo};
}

namespace InfantFundingReports {

void printSelected(const clsGlobalParam& global, int districtId)
{
    // Everything but the district comes from the parameter object; the school stays that object's
    // own even when districtId differs from its DistrictID.
    InfantFundingReportArgs args = InfantFundingReportArgs::of(global);
    args.districtId = districtId;
    args.batch = true;
    printAll(args, true);
}

void printBlank(const BlankLea& lea, const clsGlobalParam& window, int headerOption)
{
    // The year, the period and their texts stay those of the window, while the LEA's ids and names
    // are replaced below.
    InfantFundingReportArgs args = InfantFundingReportArgs::of(window);
    args.formCode = QStringLiteral("INFANTFUNDING");
    args.districtId = lea.district;
    args.countyId = lea.county;
    args.countyText = lea.countyName;
    args.districtText = lea.districtName;
    args.schoolId = lea.school;
    args.formNumber = 102;
    args.batch = true;
    args.blank = true;
    args.headerOption = headerOption;
    // No name lines are written, but batch is set, so each report still appends its outcome to the
    // log.
    printAll(args, false);
}

} // namespace InfantFundingReports
