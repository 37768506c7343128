#pragma once

#include "framework/ScreenDescription.h"

// The row steps of a screen of one row per district of residence (keys
// RES_COUNTY_ID and RES_SCHOOL_DISTRICT_ID): Add New through the add-record
// dialog's residence mode, the row's residence and grade span taken into the
// screen's parameter copy, and a new row's residence names.
class ResidenceRows {
public:
    static QStringList keys();
    // Which grade span limits the pages while a row is on view.
    enum class Span {
        Lea,                // the LEA's own, whatever the row
        UnifiedResidence,   // a unified district the residence district's, any other its own
        Residence,          // the residence district's, 0 to 0 without one
    };
    // The steps for the description's table, its residence name columns and the span.
    static RowSteps steps(const ScreenDescription& description, Span span);

    // The grade span in force for a residence row (Span::UnifiedResidence); the
    // parameter copy keeps its span when the year has no such open district.
    static void applyGradeSpan(clsGlobalParam& screen, Database& db);
    // The residence district's grade span of the reporting year (Span::Residence):
    // lowest 0 and highest 0 when the year holds no such open district.
    static void applyResidenceSpan(clsGlobalParam& screen, Database& db);
    // The residence names (county, district columns) of the new current row
    // from the open LEA list of the row's fiscal year.
    static void nameNewRow(Recordset& rows, Database& db, const QStringList& nameColumns);
    // The add-record dialog for the table: the chosen county and district of
    // residence, or nothing when the user chose none.
    static QVariantList choose(const QString& table, const clsGlobalParam& screen);
};
