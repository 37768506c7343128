/*
 * Turns the contact picked at logon into the session's parameter values. The contact row is copied
 * first, and the school, SELPA and district look-ups then use the ids just copied, so the copying
 * has to stay ahead of them. The logon and edit copies come last because they repeat values
 * settled earlier. Results go straight into the caller's object.
 */
#include "app/LogonProcess.h"

#include "app/AppHooks.h"
#include "app/Settings.h"
#include "app/clsGlobalParam.h"
#include "data/Recordset.h"
#include "data/clsDataAccess.h"

namespace {
QString text(const Recordset& rs, const QString& field)
{
    // An invalid value becomes empty text.
    const QVariant v = rs.value(field);
    return v.isValid() ? v.toString() : QString();
}

int number(const Recordset& rs, const QString& field)
{
    // An empty or non-numeric value converts to 0, so a contact without a district falls under the
    // DistrictID < 1 case in fill.
    return rs.value(field).toInt();
}
}

void LogonProcess::fill(clsGlobalParam& gp, const Recordset& contact)
{
    gp.logonUserid = number(contact, "id");
    gp.Username = text(contact, "CONTACT");
    gp.CountyName = text(contact, "COUNTY");
    gp.CountyID = number(contact, "COUNTY_ID");
    gp.DistrictID = number(contact, "SCHOOL_DISTRICT_ID");
    gp.UserGroup = number(contact, "USER_GROUP");
    gp.LogonUserGroup = gp.UserGroup;
    gp.SchoolId = number(contact, "SCHOOL_ID");
    gp.UserPhone = text(contact, "PHONE");
    gp.UserFax = text(contact, "FAX");
    gp.UserEMail = text(contact, "EMAIL");
    gp.lnglogonCounty = gp.CountyID;
    gp.lnglogonDistrict = gp.DistrictID;
    gp.lnglogonSchool = gp.SchoolId;

    Recordset school = clsDataAccess::read(db_, QStringLiteral("SELECT SCHOOL_NAME FROM TKM_LEAS WHERE SCHOOL_ID = ? LIMIT 1"),
                                           {gp.SchoolId});
    gp.EditSchoolName = school.IsEOF() ? QString() : text(school, "SCHOOL_NAME");

    // Reads LogonUserGroup, CountyID, DistrictID and SchoolId, so these must be set by now.
    fillSelpa(gp);

    // A DistrictID of 0 stands for the county itself and needs no look-up.
    gp.UserDistrictName = gp.DistrictID < 1 ? QStringLiteral("County Superintendent") : getDistrictName(gp.DistrictID);
    gp.DistrictName = gp.UserDistrictName;

    // A period already chosen is kept; otherwise 1 is set before periodText runs, which then gives
    // "P-1".
    if (gp.ReportPeriod <= 0) {
        gp.ReportPeriod = 1;
        if (appHooks().componentStatus)
            appHooks().componentStatus(gp.ReportYear, 1);
    }
    gp.PeriodText = periodText(gp.ReportPeriod);

    gp.LogonCountyID = gp.CountyID;
    gp.LogonDistrictID = gp.DistrictID;
    gp.LogonCountyName = gp.CountyName;
    gp.LogonDistrictName = gp.DistrictName;
    gp.EditCounty = gp.CountyID;
    gp.EditDistrict = gp.DistrictID;
    gp.EditSchool = gp.SchoolId;
    gp.EditContact = gp.Username;
    gp.EditDistrictName = gp.DistrictName;
}

void LogonProcess::fillSelpa(clsGlobalParam& gp)
{
    // Clears what an earlier logon left in gp, since the paths below set just some of these
    // fields.
    gp.bSelpaAu = false;
    gp.bDifferentSelpaLocation = false;
    gp.AURegion.clear();
    gp.AuCountyId = 0;
    if (gp.LogonUserGroup == 5) {
        // A SELPA's region is its own row's, so that its view lists its LEAs.
        Recordset own = clsDataAccess::read(
            db_,
            QStringLiteral("SELECT DISTINCT SELPA_AU_REGION FROM TKM_LEAS WHERE COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ?"
                           " AND SCHOOL_ID = ? AND LEA_TYPE = 5"),
            {gp.CountyID, gp.DistrictID, gp.SchoolId});
        if (!own.IsEOF())
            gp.AURegion = text(own, "SELPA_AU_REGION");
        return;
    }
    if (gp.LogonUserGroup != 3)
        return;
    // For group 3 a type 5 row of the same district wins: its region is taken and the type 3 row
    // is not read.
    Recordset au = clsDataAccess::read(
        db_, QStringLiteral("SELECT DISTINCT SELPA_AU_REGION FROM TKM_LEAS WHERE SCHOOL_DISTRICT_ID = ? AND LEA_TYPE = 5"),
        {gp.DistrictID});
    if (!au.IsEOF()) {
        gp.AURegion = text(au, "SELPA_AU_REGION");
        gp.bSelpaAu = true;
        return;
    }
    Recordset own = clsDataAccess::read(
        db_,
        QStringLiteral("SELECT DISTINCT SELPA_AU_REGION, AU_COUNTY FROM TKM_LEAS WHERE SCHOOL_DISTRICT_ID = ? AND LEA_TYPE = 3"),
        {gp.DistrictID});
    if (own.IsEOF())
        return;
    gp.AURegion = text(own, "SELPA_AU_REGION");
    // CountyID 10 with AU_COUNTY 19 sets the flag; 10 with 10, or with no value, leaves it false.
    const QVariant auCounty = own.value("AU_COUNTY");
    if (auCounty.isValid() && auCounty.toInt() != gp.CountyID)
        gp.bDifferentSelpaLocation = true;
}

QString LogonProcess::getDistrictName(int distid)
{
    Recordset rs = clsDataAccess::read(
        db_,
        QStringLiteral("SELECT DISTINCT SCHOOL_DISTRICT_NAME FROM TKM_LEAS WHERE SCHOOL_DISTRICT_ID = ? AND STAT_TYPE = 'OPEN'"),
        {distid});
    return rs.IsEOF() ? QString() : text(rs, "SCHOOL_DISTRICT_NAME");
}
