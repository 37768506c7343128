#pragma once

#include "printing/PrintSelection.h"

#include <QDateTime>
#include <QString>
#include <vector>

class Database;
class clsGlobalParam;

// File > Print > Certification without its window: for every program and LEA
// with a status row, the certificate page when the row shows certified data;
// returns the status log.
class CertificationLetters {
public:
    static QString run(Database& db, const std::vector<PrintProgram>& programs, const std::vector<PrintLea>& leas,
                       clsGlobalParam& window, const QDateTime& start);
};
