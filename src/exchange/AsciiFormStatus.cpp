/*
 * Brings a form's status row in line with its changed rows and voids the saved edit checks which
 * that change outdates. The status row takes its school from statusSchool, while the resets are
 * keyed through LeaKey::forForm. resetDependents includes the work of resetLaterPeriods, so a
 * caller uses the latter alone only when the other forms' checks are to stay as they are.
 */
#include "exchange/AsciiFormStatus.h"

#include "data/Database.h"
#include "data/clsDataAccess.h"
#include "framework/FormStatus.h"
#include "framework/StatusStore.h"

#include <QDateTime>

namespace {
// Voids the edit check of a form's saved rows in a period: every school's, or the LEA's school only.
void reset(Database& db, int formNo, int period, const LeaKey& lea, bool bySchool)
{
    LeaKey key = lea.forForm(formNo);
    // Set after forForm, so the reset can aim at another period than the one the caller's key
    // carries.
    key.period = period;
    StatusStore(db).voidSavedEditCheck(key, !bySchool, true);
}

bool hasStatusRow(Database& db, int formNo, const LeaKey& lea)
{
    return StatusStore(db).anyInDistrict(lea.forForm(formNo));
}
}

int AsciiFormStatus::statusSchool(int formNo, int rowSchool)
{
    return FormStatus::keptInDistrictRow(formNo) ? 0 : rowSchool;
}

void AsciiFormStatus::UpdateCOEFormsStatus(Database& db, int formNo, const LeaKey& lea, qint32 certificate, int records)
{
    const int school = statusSchool(formNo, lea.school);
    Recordset rs = FormStatus::statusRow(db, formNo, lea.year, lea.period, lea.county, lea.district, school);
    rs.setValue("CERTIFICATE_NUMBER", certificate);
    rs.setValue("NUM_RECORD", records);
    rs.setValue("NUM_ERROR", 0);
    rs.setValue("NUM_WARNING", 0);
    rs.setValue("LAST_MODIFIED_DATE", QDateTime::currentDateTime());
    // The empty variant clears the date, since the last check was run on rows that have changed
    // since.
    rs.setValue("LAST_EDIT_CHECK_DATE", QVariant());
    clsDataAccess::writeBack(db, rs);
}

void AsciiFormStatus::resetDependents(Database& db, int formNo, const LeaKey& lea)
{
    if (formNo == 21 && hasStatusRow(db, 21, lea))
        for (int dependent : {110, 111, 112, 95})
            reset(db, dependent, lea.period, lea, false);
    if (formNo == 26 && hasStatusRow(db, 26, lea))
        reset(db, 95, lea.period, lea, false);
    resetLaterPeriods(db, formNo, lea);
    if (formNo == 45)
        reset(db, 50, lea.period, lea, true);
}

void AsciiFormStatus::resetLaterPeriods(Database& db, int formNo, const LeaKey& lea)
{
    const bool resetsNextPeriods = formNo == 41 || formNo == 45 || formNo == 49 || formNo == 102;
    // A change of form 102 in period 1 voids periods 2 and 3, one in period 2 voids only period 3,
    // and one in period 3 voids nothing later.
    if (resetsNextPeriods && lea.period == 2)
        reset(db, formNo, 3, lea, true);
    if (formNo == 102 && lea.period == 1) {
        reset(db, 102, 2, lea, true);
        reset(db, 102, 3, lea, true);
    }
}
