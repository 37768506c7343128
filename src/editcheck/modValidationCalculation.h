#pragma once

#include "editcheck/ComponentInterface.h"

#include <QString>
#include <functional>

class clsGlobalParam;
class Database;

// The bridge to the calculation and validation components and the edit-check
// error log.

// Looks up the calculation and validation components configured for a fiscal
// year and period, tests that each can be created, and puts them in force.
bool ComponentStatus(int fiscalYear, int periodId);

// The class names in force ("<Name>.clsCalculate", "<Name>.clsValidate");
// empty until ComponentStatus has found one.
QString CalculateClassName();
QString ValidateClassName();

// What a calculation came to. Failed: the component reported failure or
// threw; the rows are then saved as entered.
enum class CalculationResult { Done, NoComponent, Failed };
// Runs the calculation on the rows and shows nothing; rows holds what the
// component handed back. A database error propagates to the caller's save.
CalculationResult runCalculation(const QString& tableName, Recordset& rows, const NamedParameters* parameters);
// The warning a result asks for; empty for Done.
QString calculationMessage(CalculationResult result);

// runCalculation, then its warning. False unless the calculation was done
// (the caller saves the rows regardless).
bool CallCalcComponent(const QString& tableName, Recordset& rows, const NamedParameters* parameters);

// An edit check run inside a save.
struct EditCheckRun {
    bool ran = false;   // false: the validation component cannot be created
    Recordset findings; // in the order the error report lists them
    int numError = 0;
    int numWarning = 0;
};
// Empties Error_Log, runs the validation and writes the log on db, showing
// nothing. Every failure, the component's included, throws to the caller.
EditCheckRun runEditCheck(Database& db, const QString& tableName, Recordset& rows, const NamedParameters* parameters);
// Shows what an edit check found: the error report when there are findings,
// else "The data has passed the edit check process".
void showEditCheckResult(Recordset& findings, clsGlobalParam& screen);

// Runs the edit check: empties Error_Log, runs the validation, shows its
// errors (or that the data passed), writes one log row per error position and
// leaves the counts and dates in the screen's parameter object and the global
// one. True when no error was counted. ran (when given) tells whether the
// validation ran at all; when it did not, the parameter objects are untouched.
bool Validate(const QString& tableName, Recordset& rows, clsGlobalParam& screen, bool quiet,
              const NamedParameters* parameters, bool* ran = nullptr);

struct EditCheckCounts {
    int numError = 0;
    int numWarning = 0;
};
// Writes one log row per error position (carrying the most severe type of its
// findings: "E", then "W") and counts every finding by its own type.
EditCheckCounts logEditCheckErrors(Database& db, Recordset& errors);
// The error count an edit check of the table reports: the two small-school
// tables report at most one error.
int editCheckErrorCount(const QString& tableName, int counted);

// An empty recordset over Error_Log's columns, ready for new rows.
Recordset WriteErrorLog(Database& db);
// Adds the log row of an error row to the log, with the error type given.
void addErrorLogRow(Recordset& log, const Recordset& errorRow, const QString& errorType);

// Shows the errors of an edit check; a list window until the report takes over.
using ErrorReportViewer = std::function<void(Recordset& errors, clsGlobalParam& screen)>;
// Replaces the viewer (tests record instead of showing); returns the previous one.
ErrorReportViewer setErrorReportViewer(ErrorReportViewer viewer);
