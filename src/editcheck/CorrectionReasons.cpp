/*
 * Reads the list of correction reasons and writes or clears the correction on one status row. The
 * reasons come from a direct query, while save and remove go through StatusStore with the row key
 * fixed at construction. save repeats the length check of noteRefusal, so a caller that skipped it
 * still cannot store a note that is too long.
 */
#include "editcheck/CorrectionReasons.h"

#include "data/Database.h"
#include "data/DbError.h"
#include "data/clsDataAccess.h"
#include "framework/StatusStore.h"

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
    // Counts code points, not UTF-16 units: 600 characters outside the basic plane take 1200 units
    // but count as 600 and fit.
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
    // Zero changed rows means no status row matched, which would otherwise pass as a silent
    // success.
    const int changed = StatusStore(db_).markCorrected(row_, reasonCode, note);
    if (changed == 0)
        throw DbError(QStringLiteral("The form has no status row for this LEA and period yet, so the correction "
                                     "reason could not be saved. Save the form first."));
}

void CorrectionReasons::remove()
{
    StatusStore(db_).clearCorrection(row_);
}
