#include "framework/FormNotes.h"

#include "data/Database.h"
#include "data/clsMyAdoUtils.h"
#include "framework/FrameworkHooks.h"

void FormNotes::ShowFormNote(clsGlobalParam& param)
{
    if (frameworkHooks().showFormNote)
        frameworkHooks().showFormNote(param);
}

void FormNotes::DarvNotesDeletion(int fiscalYear, int districtId, int countyId, int schoolId, const QString& formName,
                                  int periodId)
{
    clsMyAdoUtils::shared()->Conn().execute(
        "DELETE FROM DARV_FORM_NOTES WHERE Fiscal_Year = ? And Period_ID = ? And County_ID = ?"
        " And School_District_ID = ? And SCHOOL_ID = ? and upper(FOrm_Name) = upper(?)",
        {fiscalYear, periodId, countyId, districtId, schoolId, formName});
}
