#pragma once

#include <QString>

// Makes a year's forecasting database: a consistent snapshot of the source
// database goes to a temporary file beside the target, the frozen parameter copies are made in
// it when asked, and only then does it replace the target. The old target is
// never removed before its replacement is complete.
class ForecastingFile {
public:
    // Returns an empty text on success, else the cause of the failure.
    static QString make(const QString& source, const QString& target, bool frozenCopies);
    // Whole copies of Param, Preload and LeaSelpaParams as ParamActual,
    // PreloadActual and LeaSelpaParamsActual. Throws DbError naming a table the
    // file lacks.
    static void makeFrozenCopies(const QString& file);
};
