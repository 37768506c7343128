#pragma once

#include "printing/PrintSelection.h"

#include <QDateTime>
#include <QString>
#include <vector>

class Database;

// File > Print > Blank Certification without its window: per program with
// certification texts, one blank certification page per LEA (the wording of a
// county office for districts numbered 10... where the form has it), or one
// page with a bare LEA header when no LEA is selected; returns the status log.
class BlankCertification {
public:
    static QString run(Database& db, const std::vector<PrintProgram>& programs, const std::vector<PrintLea>& leas,
                       bool noLea, const QDateTime& start);
};
