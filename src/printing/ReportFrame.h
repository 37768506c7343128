#pragma once

#include "data/Recordset.h"

#include <QString>

class clsGlobalParam;
class Database;
class Report;

// The title block and page footer that every entry-form report shares.
class ReportFrame {
public:
    // "Fiscal Year: " and the fiscal-year text from its third character on.
    static QString fiscalYearLine(const QString& fiscalYearText);
    // The footer's product line: "Tallyroll", with the mode text in
    // reconciliation and forecasting mode (where it has one), and " - Corrections" when a
    // prior-year corrected period is marked (unless corrections are left out).
    static QString productLine(bool withCorrections = true);
    // Form name, fiscal year, period, version, product line (hiding the
    // certificate line in reconciliation and forecasting mode), window caption.
    static void titleBlock(Report& report, const clsGlobalParam& caller);
    // The window caption: display name, fiscal-year line, period, "County : "
    // and the county, "District : " and the district, joined with " \ ".
    static QString windowCaption(const clsGlobalParam& caller);

    // District, county, CDS code and school line from the TKM_LEAS row of the
    // global parameter object's LEA and fiscal year; throws ReportError when
    // the LEA has no row.
    static void leaIdentity(Report& report, Database& db);

    // The form's LEA_FORMS_STATUS row for the global parameter object's LEA,
    // year, period and form number (no row when there is none).
    static Recordset statusRow(Database& db);
    // "Certificate Number: " and eight hex digits, when the status row has one.
    static void certificateLine(Report& report, Recordset& status);
    // The district line and the CDS code from the form's status row: the
    // county code "00" and the district's; a school's code "0000000" and its
    // name after the district's, none for a district's row. Without a status
    // row the codes stay empty.
    static void statusIdentity(Report& report, Recordset& status, const QString& districtName,
                               const QString& schoolName);
    // A print routine's report: in the print run straight to the printer
    // with the count of its records in the run's log, else the modal preview.
    static void deliver(Report& report, bool printRun, int records);
};
