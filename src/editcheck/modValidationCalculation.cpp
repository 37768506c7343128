/*
 * Runs the outside calculation and validation components over a table's rows and turns what
 * validation finds into Error_Log rows, counts and a report. ComponentStatus has to come first,
 * because the class names it stores are what the later calls create their components from. A
 * calculation goes through runCalculation, which reports by result code. An edit check goes
 * through runEditCheck, which empties the log, runs the component, has the findings logged and
 * counted, and then sorts them for display. CallCalcComponent and Validate put the message boxes
 * around these two, and Validate also hands counts and dates to the parameter objects.
 */
#include "editcheck/modValidationCalculation.h"

#include "app/ControlRoutines.h"
#include "app/ErrorBox.h"
#include "app/Product.h"
#include "app/clsGlobalParam.h"
#include "data/Database.h"
#include "data/DbError.h"
#include "data/clsDataAccess.h"
#include "data/clsMyAdoUtils.h"
#include "editcheck/ComponentLoader.h"
#include "editcheck/ErrorListWindow.h"
#include "platform/Prompter.h"

#include <QDateTime>
#include <vector>

namespace {

// Written by ComponentStatus alone. A name is stored before its component is test-created, so a
// name that is not empty does not prove that the component can be created.
QString gCalculateClassName;
QString gValidateClassName;

ErrorReportViewer& viewer()
{
    // Built on the first call and returned by reference, so setErrorReportViewer can replace it in
    // place. exec() returns only when the window is closed, so the recordset and screen references
    // outlive their use.
    static ErrorReportViewer v = [](Recordset& errors, clsGlobalParam& screen) {
        ErrorListWindow window(errors, screen);
        window.exec();
    };
    return v;
}

void exclaim(const QString& text)
{
    prompter().message(text, kProductTitle, Prompter::Icon::Warning, Prompter::Buttons::Ok);
}

// Restores the normal pointer when the edit check ends, however it ends.
class Hourglass {
public:
    Hourglass() { ScreenMouseEnabled(false); }
    ~Hourglass() { ScreenMouseEnabled(true); }
    // A copy's destructor would bring the normal pointer back while the original was still in
    // force.
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;
};

// "E" outranks "W", which outranks any other type.
int severity(const QString& type)
{
    // The rank lets groupErrors compare two types with a plain "greater than". The comparison is
    // case-sensitive: "e" ranks 0, like an unknown type.
    if (type == QLatin1String("E"))
        return 2;
    if (type == QLatin1String("W"))
        return 1;
    return 0;
}

// The columns that make up one error position. groupErrors sorts by the same eight; keep both
// lists in step, since it compares only neighbouring rows and a column missing from the sort could
// split one position into several log rows.
const char* const kPositionFields[] = {"FiscalYear", "PeriodID", "CountyID", "SchoolDistrictID",
                                       "School_ID", "Table_Name", "FieldName", "Where_Clause"};

QVariantList positionOf(const Recordset& errors)
{
    QVariantList position;
    for (const char* f : kPositionFields)
        position << errors.value(QString::fromLatin1(f));
    return position;
}

bool samePosition(const QVariantList& a, const QVariantList& b)
{
    // Both lists come from positionOf, so they have the same length and index. Validity is
    // compared before text because an invalid value and an empty string both read as "", yet count
    // as different positions.
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i].isValid() != b[i].isValid() || a[i].toString() != b[i].toString())
            return false;
    return true;
}

QString textOf(const Recordset& row, const char* field)
{
    const QVariant v = row.value(QString::fromLatin1(field));
    return v.isValid() ? v.toString() : QString();
}

QVariant numberOf(const Recordset& row, const char* field, bool required)
{
    const QVariant v = row.value(QString::fromLatin1(field));
    // A required column without a value stops the whole edit check with an error naming it, for
    // instance "has no School_ID". The value is otherwise passed on as it is, without conversion
    // to a number.
    if (!v.isValid() && required)
        throw DbError(QStringLiteral("An error row of the edit check has no %1.").arg(QLatin1String(field)));
    return v;
}

// One error position: its first error row (by bookmark) and its most severe type.
struct LogEntry {
    Recordset::Bookmark first;
    QString type;
};

// Groups the sorted error rows by position and counts every finding by its own type.
std::vector<LogEntry> groupErrors(Recordset& errors, int& numError, int& numWarning)
{
    std::vector<LogEntry> entries;
    QVariantList current;
    // Sorting brings the rows of one position together, so remembering the latest position is
    // enough to notice a new one.
    errors.setSort(QStringLiteral("FiscalYear, PeriodID, CountyID, SchoolDistrictID, School_ID, Table_Name, "
                                  "FieldName, Where_Clause"));
    for (errors.MoveFirst(); !errors.IsEOF(); errors.MoveNext()) {
        const QString type = textOf(errors, "Error_Type");
        // A type other than "E" or "W" raises neither count, but its row still takes part in the
        // grouping below and can get a log row.
        if (type == QLatin1String("E"))
            ++numError;
        else if (type == QLatin1String("W"))
            ++numWarning;
        const QVariantList position = positionOf(errors);
        if (entries.empty() || !samePosition(position, current)) {
            current = position;
            entries.push_back({errors.bookmark(), type});
        } else if (severity(type) > severity(entries.back().type)) {
            // Only the type is raised; the bookmark stays on the first row. Rows W, E, W at one
            // position give one entry of type "E" pointing at the first W, with numError 1 and
            // numWarning 2.
            entries.back().type = type;
        }
    }
    return entries;
}

void writeLog(Database& db, Recordset& errors, const std::vector<LogEntry>& entries)
{
    Recordset log = WriteErrorLog(db);
    for (const LogEntry& e : entries) {
        // addErrorLogRow reads the current row of errors, so the move to the bookmark must come
        // before it.
        errors.gotoBookmark(e.first);
        addErrorLogRow(log, errors, e.type);
    }
    clsDataAccess::writeBack(db, log);
}

} // namespace

QString CalculateClassName() { return gCalculateClassName; }
QString ValidateClassName() { return gValidateClassName; }

bool ComponentStatus(int fiscalYear, int periodId)
{
    // Cleared first, so that a failed lookup does not leave the names of an earlier year or period
    // in force.
    gCalculateClassName.clear();
    gValidateClassName.clear();
    // Problems are collected instead of returning at the first, so one message can name both the
    // validation and the calculation component.
    QStringList problems;
    try {
        Recordset rs = clsDataAccess::read(clsMyAdoUtils::shared()->Conn(),
                                           QStringLiteral("SELECT ComponentTypeName, ComponentName FROM ComponentType A "
                                                          "INNER JOIN ComponentConfiguration B ON A.ComponentTypeID = "
                                                          "B.ComponentTypeID WHERE Fiscal_Year = ? AND Period_ID = ?"),
                                           {fiscalYear, periodId});
        // One query serves both lookups: the filter narrows the rows to one component type, and
        // end of file then means that none is configured.
        rs.setFilter(QStringLiteral("ComponentTypeName='Validate'"));
        if (rs.IsEOF()) {
            problems << QStringLiteral("No Validation Component defined in database");
        } else {
            const QString stored = rs.value(QStringLiteral("ComponentName")).toString();
            // A stored name "Abc " gives "Abc.clsValidate"; the message below shows the name as
            // stored, untrimmed.
            gValidateClassName = stored.trimmed() + ".clsValidate";
            // Created only to see whether it can be; the object is dropped at once and
            // runEditCheck creates its own.
            if (!ComponentLoader::createValidate(gValidateClassName))
                problems << stored + " not present";
        }
        rs.setFilter(QStringLiteral("ComponentTypeName='Calculate'"));
        if (rs.IsEOF()) {
            problems << QStringLiteral("No Calculation Component defined in database");
        } else {
            const QString stored = rs.value(QStringLiteral("ComponentName")).toString();
            gCalculateClassName = stored.trimmed() + ".clsCalculate";
            if (!ComponentLoader::createCalculate(gCalculateClassName))
                problems << stored + " not present";
        }
    } catch (const std::exception& e) {
        problems << QStringLiteral("Unknown Error in ComponentStatus - ") + QString::fromUtf8(e.what());
    }
    if (problems.isEmpty())
        return true;
    exclaim(problems.join('\n'));
    return false;
}

CalculationResult runCalculation(const QString& tableName, Recordset& rows, const NamedParameters* parameters)
{
    std::unique_ptr<clsCalculate> component = ComponentLoader::createCalculate(gCalculateClassName);
    if (!component)
        return CalculationResult::NoComponent;
    try {
        component->setConnectString(clsMyAdoUtils::shared()->ConnectionString());
        return component->CalculateTable(tableName, rows, parameters) ? CalculationResult::Done
                                                                      : CalculationResult::Failed;
    } catch (const DbError&) {
        // Passed on instead of becoming Failed: EntryFormCore answers Failed by keeping the typed
        // rows and committing, whereas an exception rolls its transaction back.
        throw;
    } catch (const std::exception&) {
        return CalculationResult::Failed;
    }
}

QString calculationMessage(CalculationResult result)
{
    switch (result) {
    case CalculationResult::Done: return {};
    case CalculationResult::NoComponent: return QStringLiteral("Cannot create calculation object");
    case CalculationResult::Failed:
        return QStringLiteral("The calculation could not be completed. The data is saved as entered.");
    }
    // Each enumerator returns inside the switch, so only a value outside the enum gets here.
    return {};
}

bool CallCalcComponent(const QString& tableName, Recordset& rows, const NamedParameters* parameters)
{
    const CalculationResult result = runCalculation(tableName, rows, parameters);
    if (result != CalculationResult::Done)
        exclaim(calculationMessage(result));
    return result == CalculationResult::Done;
}

EditCheckRun runEditCheck(Database& db, const QString& tableName, Recordset& rows, const NamedParameters* parameters)
{
    EditCheckRun run;
    // The log is emptied before the component is created, so a run that ends with ran false has
    // still removed the earlier rows unless the caller rolls back.
    db.execute(QStringLiteral("DELETE FROM Error_Log"));
    std::unique_ptr<clsValidate> component = ComponentLoader::createValidate(gValidateClassName);
    if (!component)
        return run;
    component->setConnectString(clsMyAdoUtils::shared()->ConnectionString());
    run.findings = component->CheckTable(tableName, rows, parameters);
    component.reset();
    // Findings that were never opened are replaced by an empty recordset with the error columns,
    // so the counting and sorting below work and the result reads as no errors.
    if (!run.findings.isOpen())
        run.findings = Recordset(errorRowFields());
    const EditCheckCounts counts = logEditCheckErrors(db, run.findings);
    // Only the reported error count is capped here; the log rows and the warning count stay
    // complete.
    run.numError = editCheckErrorCount(tableName, counts.numError);
    run.numWarning = counts.numWarning;
    // Has to follow the logging, because groupErrors puts its own sort order on the same
    // recordset.
    run.findings.setSort(QStringLiteral("Where_Clause, Res_County_ID, Res_School_District_ID, Line_Name2, Column_No"));
    run.ran = true;
    return run;
}

void showEditCheckResult(Recordset& findings, clsGlobalParam& screen)
{
    // The normal pointer must be back before a window waits for the user; under Validate the
    // Hourglass object still exists at this point.
    ScreenMouseEnabled(true);
    if (findings.RecordCount() == 0)
        prompter().message(QStringLiteral("The data has passed the edit check process"), kProductTitle,
                           Prompter::Icon::Information, Prompter::Buttons::Ok);
    else
        viewer()(findings, screen);
}

bool Validate(const QString& tableName, Recordset& rows, clsGlobalParam& screen, bool quiet,
              const NamedParameters* parameters, bool* ran)
{
    // Set to false up front, so each early return below reports that no validation took place.
    if (ran)
        *ran = false;
    Hourglass hourglass;
    EditCheckRun run;
    if (!ErrorBox::guard(QStringLiteral("modValidationCalculation"), QStringLiteral("Validate"),
                         [&] { run = runEditCheck(clsMyAdoUtils::shared()->Conn(), tableName, rows, parameters); }))
        return false;
    if (!run.ran) {
        ScreenMouseEnabled(true);
        exclaim(QStringLiteral("Cannot create validation object"));
        return false;
    }
    if (!quiet)
        showEditCheckResult(run.findings, screen);
    gGlobal().FormNo = screen.FormNo;
    // One moment is used for all the dates, so the screen's and the global object agree. It is
    // read after the report was shown, not when the check began.
    const QDateTime now = QDateTime::currentDateTime();
    screen.LastModifiedDate = now;
    screen.EditCheckDate = now;
    screen.NumError = run.numError;
    screen.NumWarning = run.numWarning;
    gGlobal().NumError = run.numError;
    gGlobal().NumWarning = run.numWarning;
    gGlobal().EditCheckDate = now;
    if (ran)
        *ran = true;
    // Warnings alone still give true. False can also mean that the check failed or had no
    // component; ran tells these apart from counted errors.
    return run.numError == 0;
}

EditCheckCounts logEditCheckErrors(Database& db, Recordset& errors)
{
    EditCheckCounts counts;
    // Without findings the log is left as it is and both counts are zero.
    if (errors.RecordCount() == 0)
        return counts;
    const std::vector<LogEntry> entries = groupErrors(errors, counts.numError, counts.numWarning);
    writeLog(db, errors, entries);
    return counts;
}

int editCheckErrorCount(const QString& tableName, int counted)
{
    const bool smallSchool = tableName.compare(QLatin1String("BRL_SD_NSES_ADA"), Qt::CaseInsensitive) == 0 ||
                             tableName.compare(QLatin1String("BRL_SD_NSHS_ADA"), Qt::CaseInsensitive) == 0;
    // With one of these tables 0 stays 0 and 5 becomes 1; for another table 5 stays 5.
    return smallSchool && counted > 1 ? 1 : counted;
}

Recordset WriteErrorLog(Database& db)
{
    // The condition matches no row, so the read brings back the columns alone and a later
    // write-back has only the added rows to write.
    return clsDataAccess::read(db, QStringLiteral("SELECT * FROM Error_Log WHERE 0 = 1"));
}

void addErrorLogRow(Recordset& log, const Recordset& errorRow, const QString& errorType)
{
    log.AddNew();
    // The five key columns are required. If one is missing, the exception leaves writeLog before
    // its write-back, so none of the collected log rows is written.
    log.setValue(QStringLiteral("FiscalYear"), numberOf(errorRow, "FiscalYear", true));
    log.setValue(QStringLiteral("PeriodID"), numberOf(errorRow, "PeriodID", true));
    log.setValue(QStringLiteral("CountyID"), numberOf(errorRow, "CountyID", true));
    log.setValue(QStringLiteral("SchoolDistrictID"), numberOf(errorRow, "SchoolDistrictID", true));
    log.setValue(QStringLiteral("SchoolID"), numberOf(errorRow, "School_ID", true));
    log.setValue(QStringLiteral("TableName"), textOf(errorRow, "Table_Name"));
    log.setValue(QStringLiteral("FieldName"), textOf(errorRow, "FieldName"));
    log.setValue(QStringLiteral("WhereClause"), textOf(errorRow, "Where_Clause"));
    log.setValue(QStringLiteral("ErrorCheck"), textOf(errorRow, "Error_Check"));
    log.setValue(QStringLiteral("FormNum"), numberOf(errorRow, "Form_No", false));
    log.setValue(QStringLiteral("Type"), 0);
    log.setValue(QStringLiteral("EntityID"), 0);
    log.setValue(QStringLiteral("LineName"), textOf(errorRow, "Line_Name"));
    log.setValue(QStringLiteral("ErrorMsg"), textOf(errorRow, "Error_Msg"));
    // Taken from the caller, not from the row's own Error_Type, since the first row of a position
    // may carry a milder type than the position as a whole.
    log.setValue(QStringLiteral("ErrorType"), errorType);
    log.setValue(QStringLiteral("WhereClauseDescription"), textOf(errorRow, "Where_Clause_Description"));
    log.setValue(QStringLiteral("ResCountyID"), numberOf(errorRow, "Res_County_ID", false));
    log.setValue(QStringLiteral("ResSchoolID"), numberOf(errorRow, "Res_School_District_ID", false));
}

ErrorReportViewer setErrorReportViewer(ErrorReportViewer v)
{
    // The old viewer is moved out before the new one goes in, so the caller can hand it back later
    // to restore it.
    ErrorReportViewer previous = std::move(viewer());
    viewer() = std::move(v);
    return previous;
}
