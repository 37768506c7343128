#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// One entry of the main window's LEA selection as the print runs read it: district, school (seven
// digits in the table), names, county and LEA type.
struct PrintLea {
    int county = 0;
    int district = 0;
    int school = 0;
    QString districtName;
    QString schoolName;
    QString leaType;

    // From a row of the selection table (columns 0 to 6).
    static PrintLea of(const QStringList& row);
    static std::vector<PrintLea> all(const std::vector<QStringList>& rows);
    // "LEA: " and the district, with "-" and the seven-digit school for a school.
    QString logText() const;
};

// One entry of the program selection.
struct PrintProgram {
    QString displayName;
    int formNo = 0;
    QString formName;

    static std::vector<PrintProgram> of(const std::vector<QStringList>& rows, int count);
};
