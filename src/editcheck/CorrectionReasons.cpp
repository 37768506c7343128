#include "editcheck/CorrectionReasons.h"

#include "data/Database.h"
#include "data/clsDataAccess.h"

namespace {
const QString kWhere = QStringLiteral(" WHERE FISCAL_YEAR = ? AND PERIOD_ID = ? AND COUNTY_ID = ? AND "
                                      "SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = ? AND FORM_NO = ?");
}

std::vector<CorrectionReasons::Reason> CorrectionReasons::reasons() const
{
    std::vector<Reason> out;
    Recordset rs = clsDataAccess::read(db_, QStringLiteral("SELECT PY_REASON_CODE, PY_REASON_DESC FROM "
                                                           "PY_CORRECTION_REASON WHERE PY_REASON_CODE <> 0 "
                                                           "ORDER BY PY_REASON_CODE"));
    rs.forEachRow([&](Recordset& r) {
        out.push_back({r.value(QStringLiteral("PY_REASON_CODE")).toInt(),
                       r.value(QStringLiteral("PY_REASON_DESC")).toString()});
    });
    return out;
}

void CorrectionReasons::save(int reasonCode, const QString& note)
{
    db_.execute(QStringLiteral("UPDATE LEA_FORMS_STATUS SET PY_FORMS_CORRECTED = 'Yes', PY_CORRECTION_NOTE = ?, "
                               "PY_REASON_CODE = ?") + kWhere,
                {note.left(kNoteLimit), reasonCode, row_.fiscalYear, row_.periodId, row_.countyId, row_.districtId,
                 row_.schoolId, row_.formNo});
}

void CorrectionReasons::remove()
{
    db_.execute(QStringLiteral("UPDATE LEA_FORMS_STATUS SET PY_FORMS_CORRECTED = 'No', PY_CORRECTION_NOTE = NULL, "
                               "PY_REASON_CODE = 0") + kWhere,
                {row_.fiscalYear, row_.periodId, row_.countyId, row_.districtId, row_.schoolId, row_.formNo});
}
