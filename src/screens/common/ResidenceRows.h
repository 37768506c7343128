#pragma once

#include "framework/ScreenDescription.h"

// The row steps of a screen of one row per district of residence (keys
// RES_COUNTY_ID and RES_SCHOOL_DISTRICT_ID): Add New through the add-record
// dialog's residence mode, the row's residence and grade span taken into the
// screen's parameter copy, and a new row's residence names.
class ResidenceRows {
public:
    static QStringList keys();
    // gradeSpan: whether the row's grade span limits the pages (a unified
    // district takes its residence district's span, any other its own).
    static RowSteps steps(const QString& table, bool gradeSpan);

    // The grade span in force for a residence row; the parameter copy keeps
    // its span when the year has no such open district.
    static void applyGradeSpan(clsGlobalParam& screen, Database& db);
    // Res_County_Name and Res_School_District_Name of the new current row
    // from the open LEA list of the row's fiscal year.
    static void nameNewRow(Recordset& rows, Database& db);
    // The add-record dialog for the table: the chosen county and district of
    // residence, or nothing when the user chose none.
    static QVariantList choose(const QString& table, const clsGlobalParam& screen);
};
