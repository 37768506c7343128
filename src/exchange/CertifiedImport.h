#pragma once

#include "exchange/ImportRun.h"

#include <QDateTime>
#include <QString>

class Database;
class clsGlobalParam;

// One certified import from an opened file: validation, then the merge.
class CertifiedImport {
public:
    struct Outcome {
        bool accepted = false;
        QString refusal; // why the file was refused, for the log
        QString log;     // the run's report lines
        ImportRun::Tally tally;
    };

    // global: the logon identity; window: the main window's parameter object
    // (the LEA in work). A refused file leaves the working database unchanged.
    static Outcome importDatabase(Database& file, Database& working, const clsGlobalParam& global,
                                  const clsGlobalParam& window, bool priorYearCorrected, const QDateTime& runTime,
                                  const ImportRun::Ask& ask);

    // The report shown at the end of a run: the log, the form groups imported
    // and not imported, and the completion line only when nothing failed.
    static QString report(const QString& chosenPath, const QDateTime& runTime, const Outcome& outcome);

    // The one message for every refused file.
    static QString failureMessage();
};
