/*
 * Builds a database under a temporary name and renames it onto the target as the last step. make()
 * takes the snapshot, lets makeFrozenCopies() add its tables to the temporary file when asked, and
 * then renames it. Database errors leave make() as text, whereas makeFrozenCopies() called
 * directly throws them.
 */
#include "mainwindow/ForecastingFile.h"

#include "data/Database.h"
#include "data/DbError.h"

#include <QFileInfo>
#include <QTemporaryFile>
#include <filesystem>
#include <system_error>

namespace {
// A consistent snapshot made by SQLite itself: the copy holds what was
// committed when it began, also while another program writes to the source.
// The target is an empty file, which VACUUM INTO fills and keeps owner-only.
QString snapshotInto(const QString& source, const QString& target)
{
    try {
        Database db(source);
        db.execute("VACUUM INTO ?", {target});
    } catch (const DbError& e) {
        return e.message();
    }
    return {};
}
}

void ForecastingFile::makeFrozenCopies(const QString& file)
{
    Database db(file);
    // commit() is reached only after all three tables are copied; a missing table throws before
    // it.
    Transaction t(db);
    for (const QString& table : {QStringLiteral("Param"), QStringLiteral("Preload"), QStringLiteral("LeaSelpaParams")}) {
        const QString name = db.catalogueName(table);
        if (name.isEmpty())
            throw DbError(QStringLiteral("the table %1 is not in the database, so its frozen copy cannot be made")
                              .arg(table));
        const QString copy = table + "Actual";
        // The copy reuses the source's own definition from the first parenthesis on, so column
        // types and constraints carry over, which CREATE TABLE AS would lose. For Param this gives
        // CREATE TABLE ParamActual (...).
        QString create = db.scalar("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?", {name}).toString();
        const int open = create.indexOf('(');
        create = "CREATE TABLE " + copy + " " + create.mid(open);
        db.execute("DROP TABLE IF EXISTS " + copy);
        db.execute(create);
        db.execute("INSERT INTO " + copy + " SELECT * FROM " + name);
    }
    t.commit();
}

QString ForecastingFile::make(const QString& source, const QString& target, bool frozenCopies)
{
    // The temporary file lies in the target's folder so that the final rename stays within one
    // file system.
    QTemporaryFile temp(QFileInfo(target).absolutePath() + "/.forecast-XXXXXX.tmp");
    if (!temp.open())
        return temp.errorString();
    temp.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Closing keeps the file and its name; until auto-removal is switched off, the error returns
    // below delete it.
    temp.close();
    const QString error = snapshotInto(source, temp.fileName());
    if (!error.isEmpty())
        return error;
    if (frozenCopies) {
        try {
            makeFrozenCopies(temp.fileName());
        } catch (const DbError& e) {
            return e.message();
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp.fileName().toStdString(), target.toStdString(), ec);
    if (ec)
        return QString::fromStdString(ec.message());
    // The file now bears the target's name, so the temporary object gives up its duty to delete
    // it.
    temp.setAutoRemove(false);
    return {};
}
