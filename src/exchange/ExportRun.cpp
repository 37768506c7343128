/*
 * Runs one export from selection to report. run() looks up the chosen forms, asks refusal()
 * whether corrections block them, fills a private copy of the registered database and hands it to
 * exportFrom(), which checks, prunes, compacts and seals that copy. The working database is
 * written in stampWorkingDatabase(), after the sealed file exists. The order matters: a step that
 * fails earlier leaves no export marks to undo. The file name, the report header and the stamps
 * share the one run time of the context.
 */
#include "exchange/ExportRun.h"

#include "app/clsGlobalParam.h"
#include "data/Database.h"
#include "data/DbError.h"
#include "data/clsDataAccess.h"
#include "exchange/ExportCheck.h"
#include "exchange/ExportCopy.h"
#include "exchange/ExportFileName.h"
#include "exchange/ExportPruning.h"
#include "exchange/SealedFile.h"
#include "framework/StatusStore.h"
#include "platform/FileError.h"
#include "platform/OwnerOnlyFile.h"
#include "platform/SyncedFile.h"
#include "platform/WorkFolder.h"

#include <QFile>
#include <QHash>
#include <QLocale>
#include <sqlite3.h>

namespace {
const QString kCrLf = QStringLiteral("\r\n");
const QString kCorrectedRefusal = QStringLiteral("LEA(s) have corrected programs. Cannot export in this mode");

bool hasCorrections(const std::vector<SelectedLea>& leas)
{
    for (const SelectedLea& lea : leas)
        if (lea.pyLeaCorrected.toUpper() == QLatin1String("YES"))
            return true;
    return false;
}

const QString kNothingExported = QStringLiteral("No records were exported and no file was written.");

// The copy is made as an empty owner-only file first, which VACUUM INTO fills.
void vacuumInto(Database& source, const QString& target)
{
    QFile file(target);
    if (!openOwnerOnly(file))
        throw FileError(QStringLiteral("The file %1 cannot be made: %2").arg(target, file.errorString()));
    file.close();
    // The path is bound as a parameter, so quotes in it need no escaping.
    source.execute(QStringLiteral("VACUUM INTO ?"), {target});
}

bool isLocked(const Database& db)
{
    // SQLite keeps the code of the latest failed call per connection, so ask before anything else
    // runs on this one.
    const int code = sqlite3_errcode(db.handle());
    return code == SQLITE_BUSY || code == SQLITE_LOCKED;
}
} // namespace

std::vector<ExportProgram> ExportRun::programs() const
{
    std::vector<ExportProgram> rows;
    if (request_.formNos.isEmpty())
        return rows;
    QStringList numbers;
    for (int formNo : request_.formNos)
        numbers << QString::number(formNo);
    // The form numbers are integers, so joining them into the SQL text is sound: 19 and 92 give
    // "IN (19, 92)". The sort by PROGRAM_TYPE matters to refusal(), whose loop ends at the first
    // program it has no entry for.
    Recordset rs = clsDataAccess::read(
        working_, "SELECT * FROM VKW_DARV_FORMS WHERE FORM_NO IN (" + numbers.join(", ") + ") ORDER BY PROGRAM_TYPE");
    rs.forEachRow([&](Recordset& r) {
        rows.push_back(ExportProgram{r.value("FORM_DISPLAY_NAME").toString(), r.value("FORM_NO").toInt(),
                                     r.value("FORM_NAME").toString(), r.value("PROGRAM_TYPE").toInt()});
    });
    return rows;
}

std::optional<QString> ExportRun::refusal(const std::vector<ExportProgram>& programs) const
{
    if (request_.pyMode || !hasCorrections(request_.leas))
        return std::nullopt;
    // With corrections present, a program type other than 2 or 4 is refused outright; those two go
    // on to the county check below.
    if (request_.programType != 2 && request_.programType != 4)
        return kCorrectedRefusal;
    // A tax or revenue-limit export is refused when the county has corrected
    // the county-level form; the check stops at the first other program.
    static const QHash<QString, int> countyLevelForms{{"District Revenue Limit Adjustments", 92},
                                                      {"County Revenue Limit Adjustments", 19},
                                                      {"Taxes", 29},
                                                      {"Special Education Tax Allocation", 89}};
    for (const ExportProgram& program : programs) {
        const auto formNo = countyLevelForms.constFind(program.displayName);
        if (formNo == countyLevelForms.constEnd())
            break;
        // The status is asked for the form number in the table, not for the program's own: a
        // selected "Taxes" program asks about form 29 in the user's county and period.
        if (StatusStore(working_).correctedInCounty(
                {.county = context_.gp.CountyID, .period = context_.global.ReportPeriod, .form = *formNo}))
            return kCorrectedRefusal;
    }
    return std::nullopt;
}

QString ExportRun::fileName() const
{
    ExportFileName name;
    name.selpa = request_.selpa;
    name.period = context_.global.ReportPeriod;
    // Outside prior-year mode the name never carries the corrected mark, even when a tax or
    // revenue-limit export of corrected LEAs got past refusal().
    name.corrected = request_.pyMode && hasCorrections(request_.leas);
    name.logonUserGroup = context_.global.LogonUserGroup;
    name.countyId = context_.gp.CountyID;
    name.districtId = context_.gp.DistrictID;
    name.schoolId = context_.gp.SchoolId;
    name.runTime = context_.runTime;
    return name.text();
}

QString ExportRun::header() const
{
    // The C locale keeps the month names English whatever the user's settings: 5 March 2024,
    // 14:07:09 becomes "Mar-05-2024  14:07:09".
    const QLocale c = QLocale::c();
    return "Export Date & Time: " + c.toString(context_.runTime, QStringLiteral("MMM-dd-yyyy")) + "  " +
           c.toString(context_.runTime, QStringLiteral("HH:mm:ss")) + kCrLf + kCrLf;
}

ExportRun::Result ExportRun::run()
{
    // These two steps stand outside the try block, so an exception from them reaches the caller
    // instead of becoming a Failed result.
    const std::vector<ExportProgram> selected = programs();
    if (const auto refused = refusal(selected))
        return Result{Outcome::Refused, *refused, {}, {}};

    // The two parts are joined without a separator, so exportFolder must already end with one.
    const QString finalPath = context_.exportFolder + fileName();
    try {
        SyncedFile::removeLeftovers(context_.exportFolder);
        // Declared before the database so that it is destroyed after it: the connection to copy.db
        // closes before the work folder goes.
        WorkFolder work(QStringLiteral("export"));
        Database copy = Database::create(work.filePath(QStringLiteral("copy.db")));
        try {
            ExportCopy::fill(copy, context_.registeredFile, request_, context_);
        } catch (const DbError&) {
            // Only a lock gets its own outcome; other database errors are rethrown to the
            // enclosing try. Nothing has been written at finalPath yet, so the Locked result has
            // no file to remove.
            if (!isLocked(copy))
                throw;
            return Result{Outcome::Locked,
                          context_.registeredFile + " is currently open and locked by another process.", {}, {}};
        }
        return exportFrom(copy, work.filePath(QStringLiteral("compact.db")), finalPath, selected);
    } catch (const std::runtime_error& e) {
        // Covers a failure part-way through sealing. If the file is already gone or was never
        // made, the removal merely returns false.
        QFile::remove(finalPath);
        return Result{Outcome::Failed,
                      QStringLiteral("The export failed and no file was written: %1").arg(QString::fromUtf8(e.what())),
                      {}, {}};
    }
}

ExportRun::Result ExportRun::exportFrom(Database& copy, const QString& compactPath, const QString& finalPath,
                                        const std::vector<ExportProgram>& programs)
{
    ExportCheck check(request_, context_);
    std::vector<ExportedPair> exported = check.run(copy, programs);
    ExportPruning pruning(copy, working_, request_, context_, exported);
    // Stays 0 when the check passes no pair, which leads to the NothingExported result below.
    int infoRows = 0;
    if (!exported.empty()) {
        pruning.selectTables();
        pruning.pruneStatusRows();
        infoRows = pruning.writeExportInfo();
        // The list is read again after pruning, so that only pairs still in the copy are stamped
        // later.
        exported = check.reachedFile(copy);
    }
    if (infoRows == 0 || exported.empty())
        return Result{Outcome::NothingExported, {}, header() + check.report() + kCrLf + kNothingExported, {}};

    // The working database receives these rows, under the keys they have
    // before the charter re-keying, once the file exists.
    const Recordset info = clsDataAccess::read(copy, "SELECT * FROM EXPORT_FILE_INFO");
    pruning.pruneEntryTables();
    pruning.dropWorkTablesAndRemapCharters();
    pruning.pruneNotesAndContacts();

    // VACUUM INTO copies the database as it stands and leaves out freed pages, so all pruning must
    // come first. SQLite also refuses it inside an open transaction.
    vacuumInto(copy, compactPath);
    sealFile(compactPath, finalPath, context_.password);
    try {
        stampWorkingDatabase(info, exported);
    } catch (...) {
        // Catches exceptions of every type, so that no file stays behind without its stamps; run()
        // turns a rethrown runtime_error into a Failed result.
        QFile::remove(finalPath);
        throw;
    }
    const QString report = header() + "Certified Data FileName: " + finalPath + kCrLf + kCrLf + check.report();
    return Result{Outcome::Exported, {}, report, finalPath};
}

void ExportRun::stampWorkingDatabase(const Recordset& info, const std::vector<ExportedPair>& exported)
{
    Transaction transaction(working_);
    for (const ExportedPair& p : exported)
        StatusStore(working_).exported({.county = p.countyId,
                                        .district = p.districtId,
                                        .school = p.schoolId,
                                        .year = context_.global.ReportYear,
                                        .period = context_.global.ReportPeriod,
                                        .form = p.formNo},
                                       context_.runTime);
    // The parameter is const, so the rows are walked through a local copy.
    Recordset rows = info;
    rows.forEachRow([&](Recordset& r) {
        QVariantList values;
        QStringList marks;
        for (int i = 0; i < r.fieldCount(); ++i) {
            values << r.value(i);
            marks << QStringLiteral("?");
        }
        // Values are bound by position, so EXPORT_FILE_INFO must have the same columns in the same
        // order in both databases; three columns give "VALUES (?, ?, ?)". OR REPLACE lets a row
        // whose key already exists be overwritten instead of failing the transaction.
        working_.execute("INSERT OR REPLACE INTO EXPORT_FILE_INFO VALUES (" + marks.join(", ") + ")", values);
    });
    transaction.commit();
}
