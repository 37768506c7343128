#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <stdexcept>
#include <vector>

class Database;
class clsGlobalParam;

// File > Print > Blank Reports without its window: every selected program's
// printed form per selected LEA, the LEA's identity in its header and no
// figure of the program in its body (one row built in memory: the program's
// columns empty but for the LEA's keys), or once per program with a bare
// header when no LEA is selected. Nothing is written to the database.
class BlankReports {
public:
    // The LEA list row of an LEA (the LEA grid's columns).
    struct Lea {
        int county = 0;
        QString countyName;
        int district = 0;
        QString districtName;
        int school = 0;
        QString schoolName;
        QString districtType;
        QString selpaId;
        QVariant selpaCounty;
    };
    struct Program {
        QString displayName;
        int formNo = 0;
        QString formName;
        QString title;
    };
    // A program without a table of columns; the run ends with it. Any other
    // turn that cannot print logs why and the run goes on.
    class Failure : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // Returns the status log. noLea: one turn per program with the first LEA's keys.
    static QString run(Database& db, const std::vector<Lea>& leas, const std::vector<Program>& programs, bool noLea,
                       const clsGlobalParam& window, const QDateTime& start);
};
