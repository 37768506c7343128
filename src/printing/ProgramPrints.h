#pragma once

#include "printing/BlankReports.h"
#include "printing/SummaryLayout.h"
#include "printing/SummaryPrinter.h"

#include <QString>
#include <functional>
#include <vector>

class clsGlobalParam;
class Database;
class Report;

// The printed pieces of single programs that the print runs call by form code
// or designer name. Each program registers its own beside its screen; a code
// with nothing registered prints as if the program had no such piece.
class ProgramPrints {
public:
    using ReportStep = std::function<void(Report&, const clsGlobalParam&, Database&)>;
    using SummaryRun = std::function<void(Database&, const SummaryPrinter::Program&, const clsGlobalParam&)>;
    using BlankRun = std::function<void(const BlankReports::Lea&, const clsGlobalParam&, int headerOption)>;

    // A summary printed by its program: its run and the tabs of its log lines.
    struct Summary {
        SummaryRun run;
        int tabs = 0;
    };
    // A summary laid out by its program over the shared summary frame:
    // the sections of each row source and the row source itself.
    struct SummarySources {
        int count = 1;
        std::function<const std::vector<SummarySection>&(int source)> sections;
        std::function<QString(int source)> rowSource;
    };

    // A step on a report once its rows are set, before its header.
    static void registerDataStep(const QString& designer, ReportStep step);
    // A print that takes the report over once its rows are set.
    static void registerRun(const QString& designer, ReportStep run);
    static void registerSummary(const QString& formCode, Summary summary);
    static void registerSummarySources(const QString& formCode, SummarySources sources);
    static void registerBlank(const QString& formCode, BlankRun run);

    // Null where nothing is registered (letter case ignored).
    static const ReportStep* dataStep(const QString& designer);
    static const ReportStep* run(const QString& designer);
    static const Summary* summary(const QString& formCode);
    static const SummarySources* summarySources(const QString& formCode);
    static const BlankRun* blank(const QString& formCode);

    // Prints the program's own summary; false when it has none.
    static bool printSummary(Database& db, const SummaryPrinter::Program& program, const clsGlobalParam& window);
};
