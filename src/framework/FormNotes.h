#pragma once

#include <QString>

class clsGlobalParam;

// The one note per LEA, year, period and form (DARV_FORM_NOTES).
class FormNotes {
public:
    // Opens the note window on the object's form; the window shares the object.
    static void ShowFormNote(clsGlobalParam& param);
    // Removes a form's note; the form name matches without regard to case.
    static void DarvNotesDeletion(int fiscalYear, int districtId, int countyId, int schoolId, const QString& formName,
                                  int periodId);
};
