#pragma once

class clsGlobalParam;
class Database;
class Report;

// The print of the class-size-penalty form: its tables and blocks from the
// form's rows, the report frame, then the landscape preview, or in batch
// printing the print and its count line in the print log.
class ClassSizePenaltyReport {
public:
    static void run(Report& report, const clsGlobalParam& caller, Database& db);
    // Moves the body's lower controls down where a table has more lines than
    // its designed room, so that no line prints over the next one.
    static void arrange(Report& report);
};
