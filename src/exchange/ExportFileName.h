#pragma once

#include <QDateTime>
#include <QString>

// The export file's name, without extension: edition and version, "SELPA"
// for a SELPA export, the period with "C" for a corrected export, the county
// with two digits, the district (and school) by user group, and the run time.
struct ExportFileName {
    bool selpa = false;
    int period = 0;
    bool corrected = false;
    int logonUserGroup = 0;
    int countyId = 0;
    int districtId = 0;
    int schoolId = 0;
    QDateTime runTime;

    QString text() const;
};
