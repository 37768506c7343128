/*
 * Runs one certified import and words its result. importDatabase() works out the user's scope,
 * validates the opened file against it, and only then lets ImportRun merge the accepted source
 * into the working database. The Outcome it returns carries either a refusal or the run's log and
 * tally, which report() turns into text.
 */
#include "exchange/CertifiedImport.h"

#include "exchange/ImportScope.h"
#include "exchange/ImportValidation.h"

#include <QLocale>

CertifiedImport::Outcome CertifiedImport::importDatabase(Database& file, Database& working,
                                                         const clsGlobalParam& global, const clsGlobalParam& window,
                                                         bool priorYearCorrected, const QDateTime& runTime,
                                                         const ImportRun::Ask& ask)
{
    Outcome outcome;
    const ImportScope scope = ImportScope::forUser(working, global, window);
    ImportSource source;
    try {
        source = ImportValidation::bDatabaseValid(file, working, scope, global, window, priorYearCorrected);
    } catch (const ImportRefused& e) {
        // Only ImportRefused becomes an outcome, with accepted left false and the tally at its
        // defaults; other exceptions reach the caller.
        outcome.refusal = QString::fromUtf8(e.what());
        return outcome;
    }
    outcome.accepted = true;
    ImportRun run(working, source, scope, global, window, runTime, ask);
    outcome.log = run.ImportCertified();
    outcome.tally = run.tally();
    return outcome;
}

QString CertifiedImport::report(const QString& chosenPath, const QDateTime& runTime, const Outcome& outcome)
{
    const QLocale c = QLocale::c();
    const ImportRun::Tally& t = outcome.tally;
    // The counts are filled in on the last literal alone, so a %1 in the path or the log is left
    // as it stands.
    QString text = "Import Date & Time: " + c.toString(runTime, QStringLiteral("MMM-dd-yyyy")) + "  " +
                   c.toString(runTime, QStringLiteral("HH:mm:ss")) + "\r\n\r\nCertified Data FileName: " +
                   chosenPath + "\r\n\r\n" + outcome.log +
                   QStringLiteral("\r\nForm Groups Imported = %1\r\nForm Groups Not Imported = %2\r\n")
                       .arg(t.imported)
                       .arg(t.failed);
    // No failed group is not enough: with failed 0 but closed false the text still says "Not
    // Completed".
    if (t.failed == 0 && t.closed)
        return text + "\r\nImport Operation Completed.";
    return text + "\r\nImport Operation Not Completed: the groups above marked \"Not imported\" and any closing "
                  "step not completed were left as they were.";
}

QString CertifiedImport::failureMessage()
{
    return QStringLiteral("The file selected for import failed due to one or more of the following import criteria: \r\n"
                          "1. Invalid LEA / Charter / Period has been selected\r\n"
                          "2. Insufficient information in the import file\r\n"
                          "3. Corrupted Data in the import file\r\n");
}
