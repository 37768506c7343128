/*
 * Decides whether the edit check may run, given the state of the charter school block grant data.
 * refusal() returns an empty string to let it go on, or the message to show. Exempt logon
 * districts pass before the database is read; for the others, the form's status and the block
 * grant row of the type that fits the district decide.
 */
#include "screens/cs_ba/BlockGrantPrerequisite.h"

#include "app/clsGlobalParam.h"
#include "data/Database.h"
#include "data/clsDataAccess.h"
#include "framework/StatusStore.h"
#include "platform/SettingsStore.h"

namespace {

const QString kNoRows = QStringLiteral("No records in Attendance Charter School Block Grant.\nCannot process edit check(s) now.");
const QString kNonResident = QStringLiteral("Attendance Charter School Block Grant with non resident data has not passed the "
                                            "edit check process.\nCannot process edit check(s) now.");
const QString kNpsLci = QStringLiteral("Attendance Charter School Block Grant with NPS/LCI ADA has not passed the edit "
                                       "check process.\nCannot process edit check(s) now.");

bool isNull(const QVariant& v)
{
    return !v.isValid() || v.isNull();
}

} // namespace

bool BlockGrantPrerequisite::exempt(int logonDistrict)
{
    // The default applies when the setting is absent; a stored list replaces it entirely.
    const QString list = SettingsStore::get(QStringLiteral("BasicAidCheckExemptDistricts")).value_or(QStringLiteral("67041"));
    for (const QString& item : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        // Text that is not a number converts to 0, so ok must also hold, or such an item would
        // match a logon district of 0.
        if (item.trimmed().toInt(&ok) == logonDistrict && ok)
            return true;
    }
    return false;
}

QString BlockGrantPrerequisite::refusal(const clsGlobalParam& screen, Database& db)
{
    if (exempt(screen.LogonDistrictID))
        return {};
    // The inner join gives one row per block grant row, each carrying the status columns. It is
    // empty when either side has no match, and both cases get the same message.
    Recordset rows = clsDataAccess::read(
        db,
        QStringLiteral("SELECT A.LAST_EDIT_CHECK_DATE, A.NUM_ERROR, A.NUM_RECORD, A.LAST_MODIFIED_DATE, B.TYPE "
                       "FROM LEA_FORMS_STATUS AS A INNER JOIN ATT_CS_BG_U AS B ON A.FISCAL_YEAR = B.FISCAL_YEAR AND "
                       "A.PERIOD_ID = B.PERIOD_ID AND A.COUNTY_ID = B.COUNTY_ID AND A.SCHOOL_DISTRICT_ID = "
                       "B.SCHOOL_DISTRICT_ID AND A.SCHOOL_ID = B.SCHOOL_ID WHERE A.FORM_NO = 45 AND A.FISCAL_YEAR = ? "
                       "AND A.PERIOD_ID = ? AND A.COUNTY_ID = ? AND A.SCHOOL_DISTRICT_ID = ? AND A.SCHOOL_ID = ?"),
        {screen.ReportYear, screen.ReportPeriod, screen.CountyID, screen.DistrictID, screen.SchoolId});
    if (rows.RecordCount() == 0)
        return kNoRows;
    rows.MoveFirst();
    const QVariant numRecord = rows.value(QStringLiteral("NUM_RECORD"));
    // A null, zero or negative record count ends here without a refusal.
    if (isNull(numRecord) || numRecord.toInt() <= 0)
        return {};
    // The type is compared without regard to case. A unified district is judged by its type 11
    // row, any other by its type 1 row, and the message follows the same choice.
    const bool unified = screen.DistrictType.toUpper() == QLatin1String("UNIFIED");
    const int type = unified ? 11 : 1;
    const QString& message = unified ? kNonResident : kNpsLci;
    for (; !rows.IsEOF(); rows.MoveNext()) {
        if (rows.value(QStringLiteral("TYPE")).toInt() != type)
            continue;
        // The first row of the wanted type settles the answer; later rows are not read.
        return StatusStore::passedEditCheck(rows) ? QString() : message;
    }
    // Having no row of the wanted type refuses with the same message as a failed check.
    return message;
}
