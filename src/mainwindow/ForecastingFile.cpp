#include "mainwindow/ForecastingFile.h"

#include "data/Database.h"
#include "data/DbError.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace {
QString copyInto(const QString& source, QTemporaryFile& out)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return in.errorString();
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(1 << 20);
        if (chunk.isEmpty() && in.error() != QFileDevice::NoError)
            return in.errorString();
        if (out.write(chunk) != chunk.size())
            return out.errorString();
    }
    if (!out.flush())
        return out.errorString();
    return {};
}
}

void ForecastingFile::makeFrozenCopies(const QString& file)
{
    Database db(file);
    Transaction t(db);
    for (const QString& table : {QStringLiteral("Param"), QStringLiteral("Preload"), QStringLiteral("LeaSelpaParams")}) {
        const QString name = db.catalogueName(table);
        if (name.isEmpty())
            throw DbError(QStringLiteral("the table %1 is not in the database, so its frozen copy cannot be made")
                              .arg(table));
        const QString copy = table + "Actual";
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
    QTemporaryFile temp(QFileInfo(target).absolutePath() + "/.forecast-XXXXXX.tmp");
    if (!temp.open())
        return temp.errorString();
    temp.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QString error = copyInto(source, temp);
    temp.close();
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
    temp.setAutoRemove(false);
    return {};
}
