#pragma once

#include <QString>

class clsGlobalParam;

// Printing the necessary small school forms (PrintNsesAda form 111,
// PrintNshsAda 112, PrintNschsAda 110) for one district: its rows of the
// form's table with their LEA names for the year and period of the parameter object,
// grouped by county, under the form's title, the district's identity and
// the certificate number of the form's district status row. From a screen a
// modal preview; in the main window's print run (MultiPrintMode) straight
// to the printer with a line in PrintStatusText. No rows: "No records to
// print", or the run's line.
namespace SmallSchoolForms {

void print(int formNo, const clsGlobalParam& gp, int districtId);

inline void PrintNsesAda(const clsGlobalParam& gp, int districtId) { print(111, gp, districtId); }
inline void PrintNshsAda(const clsGlobalParam& gp, int districtId) { print(112, gp, districtId); }
inline void PrintNschsAda(const clsGlobalParam& gp, int districtId) { print(110, gp, districtId); }

// Of each form: its report title, entry table, ADA column and staff heading.
QString title(int formNo);
QString table(int formNo);
QString adaColumn(int formNo);
QString staffHeading(int formNo);

} // namespace SmallSchoolForms
