#pragma once

#include "printing/PrintSelection.h"

#include <QDateTime>
#include <QString>
#include <vector>

class Database;
class clsGlobalParam;

// File > Print > Reports without its window: for every program and LEA the
// program's report of the LEA, through the printing routine its form number
// selects; returns the status log. The program-wide parameter object and the
// window's copy hold each LEA while it prints and are as before afterwards.
class SelectedReports {
public:
    static QString run(Database& db, const std::vector<PrintProgram>& programs, const std::vector<PrintLea>& leas,
                       clsGlobalParam& window, const QDateTime& start);

    // " - Not available in this version": a program whose screen is not built yet.
    static QString notAvailable();
};
