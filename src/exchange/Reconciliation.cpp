/*
 * Puts a reconciled database in the place of the registered one, either by pointing the shared
 * connection at it or by copying it over the registered file. The check methods answer with a
 * message; makePermanent and switchTo do not repeat those checks, so callers run them first. Both
 * close the shared connection before they act and open it again afterwards. The state they share
 * is the mode and file name in the global parameters, which backToRegistered clears again.
 */
#include "exchange/Reconciliation.h"

#include "app/FileRoutines.h"
#include "app/clsGlobalParam.h"
#include "data/Database.h"
#include "data/DbError.h"
#include "data/clsMyAdoUtils.h"
#include "data/clsTableCols.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Every table of the working database, with the same columns in the same order.
bool hasWorkingSchema(const QString& path)
{
    try {
        Database candidate(path);
        Database working(gGlobal().RegMDBFile());
        // The working database sets the list, so tables that only the candidate has are not
        // compared. Column lists are compared in order: the same columns in another order count as
        // a mismatch.
        for (const QString& table : working.tableNames())
            if (clsTableCols::columnsOf(working, table).toStringList() !=
                clsTableCols::columnsOf(candidate, table).toStringList())
                return false;
        return true;
    } catch (const DbError&) {
        // A database that cannot be opened or read counts as a mismatch, so checkChoice answers
        // with its message and no exception.
        return false;
    }
}

// Copies a file over another through a temporary copy beside the target, so
// that the target is replaced whole or not at all.
bool copyOver(const QString& from, const QString& to)
{
    const QString partial = to + ".partial";
    // QFile::copy refuses an existing target, so a leftover from an interrupted run would block
    // every later copy.
    QFile::remove(partial);
    if (!QFile::copy(from, partial))
        return false;
    // QFile::copy takes over the source's permissions; a read-only source would otherwise leave a
    // read-only database.
    QFile::setPermissions(partial, QFile::ReadOwner | QFile::WriteOwner);
    // QFile::rename would refuse an existing target, which is the normal case here.
    if (std::rename(QFile::encodeName(partial).constData(), QFile::encodeName(to).constData()) != 0) {
        QFile::remove(partial);
        return false;
    }
    return true;
}

void backToRegistered()
{
    // The globals are set before the connection is reset, as in switchTo. Both pass ResetMDBFile
    // an empty argument, so the globals are all that differs between the two calls.
    clsGlobalParam& g = gGlobal();
    g.ReconciliationMode = false;
    g.ReconciledFile.clear();
    clsMyAdoUtils& conn = *clsMyAdoUtils::shared();
    conn.ResetMDBFile({});
    conn.OpenConn();
}

} // namespace

QString Reconciliation::invalidFileMessage()
{
    return QStringLiteral("Reconciliation operation Cannot be Processed. Invalid File Selected.");
}

QString Reconciliation::checkChoice(const QString& path)
{
    const QString trimmed = path.trimmed();
    if (!trimmed.right(3).toUpper().endsWith(QLatin1String("MDB")) || trimmed.size() < 3)
        return invalidFileMessage();
    if (!QFileInfo(path).isFile())
        return QStringLiteral("Reconciliation File is Not Available!");
    // The schema comparison comes last because it opens both databases.
    if (QFileInfo(path).fileName().toUpper() != QLatin1String("TKMLEA_RECON.MDB") || !hasWorkingSchema(path))
        return invalidFileMessage();
    return {};
}

QString Reconciliation::backupPath(const QString& registered)
{
    const QFileInfo info(registered);
    // Only the last extension is dropped: "TKMLEA.mdb" gives "TKMLEAOLD.MDB" in the same folder.
    return info.dir().filePath(info.completeBaseName() + "OLD.MDB");
}

QString Reconciliation::inUseForPermanent(const QString& chosen)
{
    if (FileIsLocked(chosen))
        return chosen + " is currently open and locked by another process. Cannot continue.";
    const QString backup = backupPath(gGlobal().RegMDBFile());
    if (QFileInfo::exists(backup) && FileIsLocked(backup))
        return QStringLiteral("TKMLEAOLD.mdb is already available and currently open and locked by another process. "
                              "Cannot continue.");
    return {};
}

QString Reconciliation::inUseForMode(const QString& chosen)
{
    if (FileIsLocked(chosen))
        return chosen + " is currently open and locked by another process. Cannot continue.";
    return {};
}

QString Reconciliation::makePermanent(const QString& chosen)
{
    const QString registered = gGlobal().RegMDBFile();
    clsMyAdoUtils::shared()->CloseConn();
    QCoreApplication::processEvents();
    // The backup must succeed before the registered file is overwritten; on failure that file is
    // still untouched.
    if (!copyOver(registered, backupPath(registered))) {
        backToRegistered();
        return registered + " is currently open and locked by another process. Please log out now!";
    }
    QCoreApplication::processEvents();
    // copyOver leaves its target as it was when it fails, so the connection reopens on the old
    // data.
    if (!copyOver(chosen, registered)) {
        backToRegistered();
        return chosen + " is currently open and locked by another process. Please log out now";
    }
    backToRegistered();
    return {};
}

QString Reconciliation::switchTo(const QString& chosen)
{
    clsMyAdoUtils& conn = *clsMyAdoUtils::shared();
    conn.CloseConn();
    QCoreApplication::processEvents();
    clsGlobalParam& g = gGlobal();
    g.ReconciledFile = QFileInfo(chosen).absoluteFilePath();
    g.ReconciliationMode = true;
    try {
        conn.ResetMDBFile({});
        conn.OpenConn();
    } catch (const DbError& e) {
        // Undoes the mode and file name set above, so that a file that will not open does not
        // leave the program in reconciliation mode.
        backToRegistered();
        return e.message();
    }
    return {};
}
