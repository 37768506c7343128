/*
 * Fills the title section of a form report from its data row, the form's status row and the global
 * parameter object. apply writes the shared title block first and then the more specific labels
 * over it, so the order of its steps decides what finally shows. If a step of the main pass
 * throws, the identity labels are written again under a slightly different rule for their source.
 * The result carries the charter heading, the status row as far as it was read, and the text of
 * the failure.
 */
#include "printing/ReportHeader.h"

#include "app/clsGlobalParam.h"
#include "data/clsDataAccess.h"
#include "printing/Report.h"
#include "printing/ReportFormat.h"
#include "printing/ReportFrame.h"

#include <exception>

namespace {

const QString kTitle = QStringLiteral("Section1");

bool inList(const QString& upper, std::initializer_list<const char*> codes)
{
    // Compares exactly, so callers must pass the code already in upper case.
    for (const char* c : codes)
        if (upper == QLatin1String(c))
            return true;
    return false;
}

bool rocpOrAllocation(const QString& upper)
{
    return inList(upper, {"ROCPLOCAL", "ROCPSCHOOLREVLOCAL", "ROCPSCHOOL", "SELPAADAALLOC", "SPEDTAXALLOC"});
}

bool fallbackGlobal(const QString& upper)
{
    // Differs from rocpOrAllocation in one code: ROCPLOCAL takes its identity from the global
    // object in the main pass but from the data row in the fallback. Merging the two lists would
    // change that report after a failure.
    return inList(upper, {"ROCPSCHOOLREVLOCAL", "ROCPSCHOOL", "SELPAADAALLOC", "SPEDTAXALLOC"});
}

bool specialEducation(const QString& upper)
{
    return inList(upper, {"SECOSTPOOL", "SENPSLCI", "SESNF"});
}

QString text(const QVariant& v)
{
    return ReportFormat::text(v);
}

void set(Report& report, const QString& control, const QString& caption)
{
    report.control(kTitle, control).setCaption(caption);
}

// County and district labels from the global parameter object or the data row.
void identity(Report& report, Recordset& row, bool fromGlobal)
{
    // Both branches write the same three labels, so a second call with the other source replaces
    // them completely. That is what the fallback relies on.
    const clsGlobalParam& g = gGlobal();
    if (fromGlobal) {
        set(report, QStringLiteral("lblDistrictName"), QStringLiteral("District: ") + g.DistrictName);
        set(report, QStringLiteral("lblCountyID"), ReportFormat::number(g.CountyID, QStringLiteral("00")));
        set(report, QStringLiteral("lblCountyName"), QStringLiteral("County: ") + g.CountyName);
    } else {
        set(report, QStringLiteral("lblDistrictName"), QStringLiteral("District: ") + text(row.value(QStringLiteral("school_district_name"))));
        set(report, QStringLiteral("lblCountyID"), ReportFormat::number(row.value(QStringLiteral("tkm_leas.county_id")), QStringLiteral("00")));
        set(report, QStringLiteral("lblCountyName"), QStringLiteral("County: ") + text(row.value(QStringLiteral("county_name"))));
    }
}

// School line; the district line gains the school name unless the
// identity comes from the global parameter object.
void schoolLine(Report& report, Recordset& row, bool fromGlobal)
{
    const QVariant school = row.value(QStringLiteral("tkm_leas.school_id"));
    // School 0 or a missing one means the district itself: the code is blanked and the district
    // line stays as identity() wrote it.
    if (!school.isValid() || school.toLongLong() == 0) {
        set(report, QStringLiteral("lblSchoolID"), QString());
        return;
    }
    set(report, QStringLiteral("lblSchoolID"), ReportFormat::number(school, QStringLiteral("0000000")) + QStringLiteral("  ")
                                                   + ReportFormat::number(row.value(QStringLiteral("charter_no")), QStringLiteral("0000")));
    // School -1 still prints its code line but adds no name to the district line. With the global
    // identity the name is left out too, because this text is built from the data row and would
    // replace the district taken from the global object.
    if (school.toLongLong() != -1 && !fromGlobal)
        set(report, QStringLiteral("lblDistrictName"), QStringLiteral("District: ") + text(row.value(QStringLiteral("school_district_name")))
                                                           + QStringLiteral(" : ") + text(row.value(QStringLiteral("school_name"))));
}

QString basicAidDistrict(Database& db)
{
    const clsGlobalParam& g = gGlobal();
    const Recordset schools = clsDataAccess::read(
        db, QStringLiteral("SELECT * FROM TKM_LEAS WHERE COUNTY_ID = ? AND LEA_TYPE = 4 AND CS_BA_CHARTER_FILL_BY_DIST = -1"), {g.CountyID});
    // Without a matching LEA_TYPE 4 row in the county, the current district's own id is used. One
    // such row is enough to print the id of the county's LEA_TYPE 2 row instead, so that row must
    // exist.
    if (schools.RecordCount() == 0)
        return QString::number(g.DistrictID);
    Recordset office = clsDataAccess::read(db, QStringLiteral("SELECT * FROM TKM_LEAS WHERE COUNTY_ID = ? AND LEA_TYPE = 2"), {g.CountyID});
    office.MoveFirst();
    return text(office.value(QStringLiteral("school_district_id")));
}

} // namespace

QString ReportHeader::withFundingLine(const QString& title, const QVariant& fundingType)
{
    const QString type = fundingType.isValid() ? fundingType.toString().trimmed() : QString();
    // Empty text tells apply that there is no charter heading, so the form title stays as it is.
    // Otherwise a second line follows the title: "D" ends in "Yes" and any other type, a
    // lower-case "d" included, in "No".
    if (type.isEmpty())
        return {};
    return title + QStringLiteral("\r\n") + (type == QLatin1String("D") ? QStringLiteral(" Direct Funded Charter School -- Yes")
                                                                          : QStringLiteral(" Direct Funded Charter School -- No"));
}

ReportHeader::Result ReportHeader::apply(Report& report, Recordset& data, const QString& formCode,
                                         const clsGlobalParam& caller, Database& db)
{
    const QString upper = formCode.toUpper();
    Result result;
    data.MoveFirst();
    // Must come before the charter heading, because it writes lblFormName too and would overwrite
    // the longer title.
    ReportFrame::titleBlock(report, caller);
    result.charterHeading = withFundingLine(caller.FormDisplayTitle, data.value(QStringLiteral("CHARTERFUNDINGTYPE")));
    if (!result.charterHeading.isEmpty())
        set(report, QStringLiteral("lblFormName"), result.charterHeading);

    try {
        // Stored in the result before anything else in this block, so a later failure still
        // returns the status row to the caller.
        result.status = ReportFrame::statusRow(db);
        ReportFrame::certificateLine(report, result.status);
        const bool global = rocpOrAllocation(upper);
        identity(report, data, global);
        // These three labels are filled in the main pass only; the fallback does not repeat them.
        if (specialEducation(upper)) {
            set(report, QStringLiteral("lblName"), text(data.value(QStringLiteral("SELPA_Name"))));
            set(report, QStringLiteral("lblAu"), text(data.value(QStringLiteral("SELPA_AU_Name"))));
            set(report, QStringLiteral("lblLea"), text(data.value(QStringLiteral("school_district_name"))));
        }
        QString districtId;
        if (formCode == QLatin1String("CS_BA"))
            districtId = basicAidDistrict(db);
        else if (global)
            districtId = QString::number(gGlobal().DistrictID);
        else
            districtId = text(data.value(QStringLiteral("tkm_leas.school_district_id")));
        set(report, QStringLiteral("lblDistrictID"), districtId);
        // Has to follow identity(), which writes the district line without a school; in the other
        // order the school name would be lost.
        schoolLine(report, data, global);
        return result;
    } catch (const std::exception& e) {
        // Fallback: the identity once more by the fallback rules; the
        // certificate line stays as the status row left it.
        result.failure = QString::fromUtf8(e.what());
    }
    // This part runs outside the try block, so an exception thrown here reaches the caller. A
    // non-empty failure in the returned result means that the labels were written by these rules.
    const bool global = fallbackGlobal(upper);
    identity(report, data, global);
    set(report, QStringLiteral("lblDistrictID"), global ? QString::number(gGlobal().DistrictID)
                                                        : text(data.value(QStringLiteral("tkm_leas.school_district_id"))));
    schoolLine(report, data, global);
    return result;
}
