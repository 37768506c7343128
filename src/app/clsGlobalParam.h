#pragma once

#include <QDateTime>
#include <QString>

// The state of the program's work: the logged-on user, the LEA in work, the
// open form and its status counters, the period, the modes and the data paths.
// There is one global instance (gGlobal); windows work on copies made with CopyTo.
class clsGlobalParam {
public:
    int logonUserid = 0;
    int UserGroup = 0;
    int LogonUserGroup = 0;
    QString Username;
    QString CountyName;
    QString DistrictName;
    QString DistrictType;
    QString formname;
    QString FormDisplayName;
    QString FormGroupName;
    int ReportYear = 2003;
    int ReportPeriod = 0;
    QString PeriodText;
    int CountyID = 0;
    int DistrictID = 0;
    QString FiscalYearText = fiscalYearText(2003);
    int LogonCountyID = 0;
    int LogonDistrictID = 0;
    QString LogonCountyName;
    QString LogonDistrictName;
    int SchoolId = 0;
    int RescountyId = 0;
    QString ResCountyName;
    int ReschdistId = 0;
    QString ResDistName;
    QString UserDistrictName;
    int FormNo = 0;
    int NumRecord = 0;
    int NumError = 0;
    int NumWarning = 0;
    QDateTime EditCheckDate;
    QDateTime LastModifiedDate;
    qint32 CertKey = 0;
    QString UserPhone;
    QString UserFax;
    QString UserEMail;
    QString FormDisplayTitle;
    int LocCountyID = 0;
    int EditCounty = 0;
    int EditDistrict = 0;
    int EditSchool = 0;
    QString EditSchoolName;
    QString EditDistrictName;
    QString SchoolName;
    QString EditContact;
    int GradeEditLow = 0;
    int GradeEditHigh = 0;
    QString BasePath;
    bool SmallDistrict = false;
    bool AllCharterDistrict = false;
    int RocpId = 0;
    int RocpType = 0;
    bool SmallRocp = false;
    bool AttCoeBlockRocp = false;
    QString AURegion;
    bool ReconciliationMode = false;
    // The reconciled database chosen for reconciliation mode; empty: the one in the Data folder.
    QString ReconciledFile;
    bool ForecastingMode = false;
    bool bSelpaAu = false;
    bool bDifferentSelpaLocation = false;
    int AuCountyId = 0;
    QString AuName;
    int lnglogonCounty = 0;
    int lnglogonDistrict = 0;
    int lnglogonSchool = 0;

    // Copies every field but CertKey, bSelpaAu, bDifferentSelpaLocation and
    // AuCountyId, which keep their values in aGP.
    void CopyTo(clsGlobalParam& aGP) const;

    // The working database: the reconciliation file in reconciliation mode,
    // else the registered one.
    QString MDBFile() const;
    // The "Database" setting; when the key is absent, <program folder>/Data/TKMLEA.mdb.
    QString RegMDBFile() const;
    // The reconciled database: the chosen one, else <base path>/Data/TKMLEA_Recon.mdb.
    QString ReconMDBFile() const;
    // The export folder, with a closing separator.
    QString ExportPath() const;

    // "FY 2003-04"
    static QString fiscalYearText(int year);
};

// The global instance, alive from start-up to exit.
clsGlobalParam& gGlobal();
