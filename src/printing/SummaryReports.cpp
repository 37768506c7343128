/*
 * Runs a batch of summaries and returns their outcome as one text. Each form number is looked up
 * in VKW_DARV_FORMS, and notApplicableTabs then decides between printing through SummaryPrinter
 * and a "Not Applicable" line. The lines gather in the shared PrintStatusText, which
 * SummaryFrame::log also appends to, so it is cleared before the first form and again once the
 * result is built.
 */
#include "printing/SummaryReports.h"

#include "data/clsDataAccess.h"
#include "printing/PrintState.h"
#include "printing/ReportOutput.h"
#include "printing/RunLog.h"
#include "printing/SummaryPrinter.h"

#include <set>

int SummaryReports::notApplicableTabs(int formNo)
{
    const std::pair<int, std::set<int>> table[] = {
        {0, {21, 22, 23, 25, 29, 30, 41, 43, 47, 50, 95}}, {1, {110, 212}},          {2, {80, 111}},
        {3, {28, 49, 55, 90, 92, 112}},                   {4, {7, 27, 45, 48, 100}}, {4, {24, 88, 89}},
        {5, {96, 102}},                                   {6, {26, 94, 101}}};
    for (const auto& [tabs, forms] : table)
        if (forms.count(formNo))
            return tabs;
    // A form number outside the table counts as having no summary; a new summary is printed only
    // once its number is in the 0 entry.
    return 5;
}

QString SummaryReports::run(Database& db, const std::vector<int>& formNumbers, const clsGlobalParam& window,
                            const QDateTime& start)
{
    PrintCommand command;
    QString& log = printState().PrintStatusText;
    log.clear();
    for (int formNo : formNumbers) {
        // A number without a row is skipped and leaves no line in the log.
        Recordset row = clsDataAccess::read(db, QStringLiteral("SELECT * FROM VKW_DARV_FORMS WHERE FORM_NO = ?"), {formNo});
        if (row.RecordCount() == 0)
            continue;
        row.MoveFirst();
        const SummaryPrinter::Program program{row.value(QStringLiteral("form_name")).toString(),
                                              row.value(QStringLiteral("form_title1")).toString(),
                                              row.value(QStringLiteral("form_display_name")).toString()};
        const int tabs = notApplicableTabs(formNo);
        if (tabs == 0) {
            SummaryPrinter::print(db, program, window);
            continue;
        }
        const bool trailingBlank = formNo == 24 || formNo == 88 || formNo == 89;
        log += QStringLiteral("\t") + program.displayName + QString(tabs, QLatin1Char('\t'))
               + (trailingBlank ? QStringLiteral(" - Not Applicable ") : QStringLiteral(" - Not Applicable"))
               + QStringLiteral("\r\n\r\n");
    }
    // log refers to the shared status text itself, so the result has to be built before the clear
    // below.
    const QString text = command.log(QStringLiteral("Summary Reports Printing.. Date & Time: ") + RunLog::stamp(start)
                                         + QStringLiteral("\r\n\r\n"),
                                     log + QStringLiteral("\r\n\r\n Print Operation Completed."));
    log.clear();
    return text;
}
