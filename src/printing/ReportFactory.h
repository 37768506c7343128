#pragma once

#include "printing/Report.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

// The report designers by form or report code. The table of codes is fixed;
// each designer registers its constructor under its name when its screen is
// built, so a code whose designer is not registered yet gives no report.
class ReportFactory {
public:
    using Creator = std::function<std::unique_ptr<Report>()>;
    struct Entry {
        QString code;     // upper case
        QString designer; // empty: the code has no report
        QString table;    // the form's table, the only table name report queries use
    };

    // A new report for the code (letter case ignored), or null.
    static std::unique_ptr<Report> GetReport(const QString& code);
    // A new report of the named designer, or null when it is not registered.
    static std::unique_ptr<Report> create(const QString& designer);
    static void registerDesigner(const QString& designer, Creator creator);
    static void unregisterDesigner(const QString& designer);

    static const std::vector<Entry>& codes();
    // The entry of the code, or null.
    static const Entry* entry(const QString& code);
};
