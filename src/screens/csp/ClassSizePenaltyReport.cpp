/*
 * Fills the class-size-penalty report and sends it to the preview or the printer. The tables are
 * filled first and collect the totals that the excess blocks then use. Once the captions hold
 * their final text, the layout step measures them and shifts the lower controls. The print mode is
 * looked at last, so preview and batch printing get the same content.
 */
#include "screens/csp/ClassSizePenaltyReport.h"

#include "app/clsGlobalParam.h"
#include "printing/PrintState.h"
#include "printing/Report.h"
#include "printing/ReportFormat.h"
#include "printing/ReportFrame.h"
#include "printing/ReportOutput.h"
#include "printing/RunLog.h"
#include "screens/csp/ClassSizeBlocks.h"
#include "screens/csp/ClassSizeQuery.h"
#include "screens/csp/ClassSizeTables.h"
#include "screens/csp/rptBRL_SD_CSP_NEW.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace {

int lineCount(const QString& text)
{
    // Table lines end with a carriage return and line feed, so counting the pairs counts the
    // lines; a last line without one would not count.
    return text.isEmpty() ? 0 : int(text.count(QStringLiteral("\r\n")));
}

// Tables side by side at one top, with the room down to the label below them.
void makeRoom(ReportSection& body, const QStringList& tables, const QString& below, double lineHeight)
{
    int lines = 0;
    // The tables stand side by side, so the longest one sets the room needed.
    for (const QString& t : tables)
        lines = std::max(lines, lineCount(body.find(t)->caption));
    const int top = body.find(tables.first())->geometry.top();
    const int limit = body.find(below)->geometry.top();
    // With a top of 100, a lower label at 300 and 15 lines of 16.5, the need is 248 against a room
    // of 200, so extra is 48.
    const int extra = int(std::ceil(lines * lineHeight)) - (limit - top);
    if (extra <= 0)
        return;
    // The limit was read before anything moves, so controls at or below it shift by the same
    // amount and keep their distances.
    for (const ReportControl& c : body.controls())
        if (c.geometry.top() >= limit)
            body.find(c.name)->geometry.translate(0, extra);
    // The section grows by the same amount, to hold the controls moved down.
    body.setHeight(body.height() + extra);
}

} // namespace

void ClassSizePenaltyReport::arrange(Report& report)
{
    ReportSection& body = report.section(QStringLiteral("Section3"));
    const double line = rptBRL_SD_CSP_NEW::tableLineHeight();
    makeRoom(body, {QStringLiteral("lblKinderFull"), QStringLiteral("lblKinderLess")}, QStringLiteral("lblKinderFullTotal"), line);
    // This call reads positions after the kindergarten call has moved controls, so the two shifts
    // add up.
    makeRoom(body, {QStringLiteral("lblGradeFull"), QStringLiteral("lblGradeLess")}, QStringLiteral("lblGradeFullTotal"), line);
}

void ClassSizePenaltyReport::run(Report& report, const clsGlobalParam& caller, Database& db)
{
    const ClassSizeQuery query(db, caller);
    ClassSizeTotals totals;
    ClassSizeTables(report, query, totals).fill();
    ClassSizeBlocks::gradesFourToEight(report, query);
    ClassSizeBlocks::excessBlocks(report, totals);

    ReportFrame::titleBlock(report, caller);
    ReportFrame::leaIdentity(report, db);
    Recordset status = ReportFrame::statusRow(db);
    ReportFrame::certificateLine(report, status);
    report.setOrientation(QPageLayout::Landscape);
    // This must follow the filling of the tables, since the room is worked out from the line
    // breaks in their captions.
    arrange(report);

    PrintState& state = printState();
    if (!state.MultiPrintMode) {
        reportOutput().preview(report);
        return;
    }
    const bool printed = reportOutput().print(report);
    if (status.RecordCount() == 0)
        throw ReportError(QStringLiteral("The form has no status row; the number of records printed cannot be read."));
    // The record count comes from the status row, so the cursor is set on it before num_record is
    // read for the log text.
    status.MoveFirst();
    state.PrintStatusText += QStringLiteral("\t - ") + RunLog::printed(printed, ReportFormat::text(status.value(QStringLiteral("num_record"))));
}
