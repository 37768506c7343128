#pragma once

#include "exchange/ExportTree.h"

class Database;
class clsGlobalParam;

// Fills the export window's trees from the LEA list and the forms catalogue,
// as far as the logged-on user group's scope reaches.
namespace ExportTreeFill {

struct LeaTree {
    ExportTree tree{QStringLiteral("LEA(s)")};
    bool chartersFound = false;
};

// The LEAs of the user's scope around the parameter object's county,
// district and school, in the year it reports.
LeaTree populateLeas(Database& db, const clsGlobalParam& gp);
// The programs of the user's groups for the period; the charter group only
// when charter schools were found. Prior-year P-2 mode leaves out forms 27 and 28.
ExportTree populatePrograms(Database& db, const clsGlobalParam& gp, bool chartersFound, bool priorYearP2);

} // namespace ExportTreeFill
