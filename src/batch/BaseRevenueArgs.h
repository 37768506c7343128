#pragma once

#include <QString>
#include <QtGlobal>

// The arguments of one table preparation, in the order the chains pass them.
// A chain starts every call from a value-initialised object (texts empty,
// numbers 0, isDeniedList false) and sets what its step gives.
struct BaseRevenueArgs {
    QString MyTable;           // the calculated table
    qint32 lngDistId = 0;      // the LEA's district
    qint16 Intfrmno = 0;       // the form number, which selects the preparation
    qint32 lngSchoolId = 0;    // the school, 0 for a district-level LEA
    qint32 lngRocp = 0;        // the ROC/P
    qint32 lngRocpDist = 0;    // the ROC/P's district
    qint16 NpsNpaTypeID = 0;
    qint32 SelpaLocation = 0;
    QString Name;
    QString Code;
    QString LCIName;
    double CostPool = 0;
    QString DateApproved;      // a necessary small continuation high school's approval date
    qint16 LogUserGroup = 0;   // the logon user group, for the local revenue step
    QString RocpName;
    QString RocpDistName;
    QString RocpSchoolName;
    QString SelpaLicenseNumber;
    qint16 FeFhType = 0;       // 1 necessary small high school, 2 elementary school
    bool isDeniedList = false; // the basic aid supplement's denied-district test
    qint32 DenialCode = 0;

    friend bool operator==(const BaseRevenueArgs&, const BaseRevenueArgs&) = default;
};
