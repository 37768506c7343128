#pragma once

#include <QDateTime>
#include <QString>
#include <vector>

class Database;
class clsGlobalParam;

// File > Print > Summary without its window: each selected program's summary
// for the form numbers that have one, a "Not Applicable" line for the others;
// returns the status log.
class SummaryReports {
public:
    static QString run(Database& db, const std::vector<int>& formNumbers, const clsGlobalParam& window,
                       const QDateTime& start);
    // The tabs before " - Not Applicable" of a form number without a summary; 0 for one with a summary.
    static int notApplicableTabs(int formNo);
};
