#include "editcheck/CorrectionReasons.h"

#include "data/Database.h"
#include "data/DbError.h"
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

QString CorrectionReasons::noteRefusal(const QString& note)
{
    const qsizetype characters = note.toUcs4().size();
    if (characters <= kNoteLimit)
        return {};
    return QStringLiteral("The correction notes can hold at most %1 characters; these have %2. "
                          "Please shorten them and save again.")
        .arg(kNoteLimit)
        .arg(characters);
}

void CorrectionReasons::save(int reasonCode, const QString& note)
{
    if (const QString refusal = noteRefusal(note); !refusal.isEmpty())
        throw DbError(refusal);
    const int changed = db_.execute(
        QStringLiteral("UPDATE LEA_FORMS_STATUS SET PY_FORMS_CORRECTED = 'Yes', PY_CORRECTION_NOTE = ?, "
                       "PY_REASON_CODE = ?") + kWhere,
        {note, reasonCode, row_.fiscalYear, row_.periodId, row_.countyId, row_.districtId, row_.schoolId, row_.formNo});
    if (changed == 0)
        throw DbError(QStringLiteral("The form has no status row for this LEA and period yet, so the correction "
                                     "reason could not be saved. Save the form first."));
}

void CorrectionReasons::remove()
{
    db_.execute(QStringLiteral("UPDATE LEA_FORMS_STATUS SET PY_FORMS_CORRECTED = 'No', PY_CORRECTION_NOTE = NULL, "
                               "PY_REASON_CODE = 0") + kWhere,
                {row_.fiscalYear, row_.periodId, row_.countyId, row_.districtId, row_.schoolId, row_.formNo});
}
