#pragma once

class Database;
class Report;

// The GATE report's list of the county's charter schools funded through
// revenue limits, shown to county office users.
class GateCharterList {
public:
    // Fills `SchoolsList` of `Section3` when the report is rptGATE and both
    // user groups of the global parameter object are 2; hides it when no
    // school qualifies.
    static void apply(Report& report, Database& db);
};
