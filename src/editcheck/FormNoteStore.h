#pragma once

#include "data/Recordset.h"

#include <QString>

class Database;
class clsGlobalParam;

// The note of one form for the LEA, year and period of a parameter object
// (DARV_FORM_NOTES), and whether the form has saved rows to carry it.
class FormNoteStore {
public:
    FormNoteStore(Database& db, clsGlobalParam& param) : db_(db), param_(param) {}

    // Brings the object's period into 1..3 and reads the note again.
    void RefreshData();
    bool hasNote() const { return notes_.RecordCount() > 0; }
    // The stored note text (empty when there is none).
    QString note() const;
    // Whether the form's table holds rows of the LEA and period; the school
    // counts unless the form is a district-level one.
    bool formHasRows();
    // Updates the stored note, or adds it when none is stored.
    void save(const QString& text);
    // Removes the stored note, if any.
    void remove();

    static bool isDistrictLevelForm(const QString& formName);

private:
    Database& db_;
    clsGlobalParam& param_;
    Recordset notes_;
};
