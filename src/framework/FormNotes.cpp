/*
 * Opens a form's note window through a framework hook and deletes a stored note on the shared
 * connection.
 */
#include "framework/FormNotes.h"

#include "data/Database.h"
#include "data/clsMyAdoUtils.h"
#include "framework/FrameworkHooks.h"
#include "framework/LeaKey.h"

void FormNotes::ShowFormNote(clsGlobalParam& param)
{
    if (frameworkHooks().showFormNote)
        frameworkHooks().showFormNote(param);
}

void FormNotes::DarvNotesDeletion(int fiscalYear, int districtId, int countyId, int schoolId, const QString& formName,
                                  int periodId)
{
    // Naming the fields keeps the five integers from being swapped, as the parameters arrive in
    // another order than LeaKey declares them. The form name is bound last, after the five marks
    // of the row clause.
    const LeaKey lea{.county = countyId, .district = districtId, .school = schoolId, .year = fiscalYear, .period = periodId};
    clsMyAdoUtils::shared()->Conn().execute(
        "DELETE FROM DARV_FORM_NOTES WHERE " + LeaKey::rowClause() + " AND upper(FORM_NAME) = upper(?)",
        lea.rowValues() << formName);
}
