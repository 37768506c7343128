#pragma once

#include "printing/SummaryLayout.h"
#include "printing/SummaryPrinter.h"

#include <QVariant>
#include <functional>

class Recordset;

// What the summary branches share: their status lines, the heading of the
// logon LEA with the standard labels, and the printing of grouped sections.
class SummaryFrame {
public:
    // The LEA a heading names: county code and name, and district code and
    // name (no district code: the district lines stay empty).
    struct Heading {
        QVariant countyId;
        QString countyName;
        QVariant districtId;
        QString districtName;
    };

    static QString printed() { return QStringLiteral(" - Report Printed"); }
    static QString noRecords() { return QStringLiteral(" - No Records to Print"); }
    static QString notForGroup() { return QStringLiteral(" - Not available for this user group"); }

    // Appends to the print run's status text a tab, the display name, the
    // tabs, the outcome and two line ends.
    static void log(const QString& displayName, int tabs, const QString& outcome);

    // The rows of the logon scope: the report year and period and the logon
    // county; a district (group 3) only its district's, a charter school
    // (group 4) only its own school's. The fields after the prefix (a table
    // alias and its dot); no leading AND.
    struct Scope {
        QString sql;
        QVariantList values;
    };
    static Scope logonScope(const QString& prefix = {});

    // The logon county, and the logon district at school 0, with their names
    // in the report year's LEA list.
    static Heading logonLea(Database& db);

    // Title, fiscal year, period, county and district lines and codes,
    // version and product line.
    static void label(Report& r, const SummaryPrinter::Program& p, const clsGlobalParam& window, const Heading& h);

    // Each section printed over the rows grouped by the key fields, with the
    // group lines and the standard labels, then adjusted; true when any page
    // reached a printer.
    struct Grouping {
        QStringList keys;
        std::vector<std::vector<SummaryGroupField>> lines;
        QStringList keyFields = {}; // the detail's key line
    };
    // ", E, H, COALESCE(E, 0) + COALESCE(H, 0) AS T" for every line of the sections, the
    // fields after the prefix (a table alias and its dot).
    static QString totalledColumns(const std::vector<SummarySection>& sections, const QString& prefix = {});

    static bool printSections(const std::vector<SummarySection>& sections, const Recordset& rows, const Grouping& grouping,
                              const SummaryPrinter::Program& p, const clsGlobalParam& window, const Heading& h,
                              const std::function<void(Report&)>& adjust = {});
};
