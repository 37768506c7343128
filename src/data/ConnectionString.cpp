/*
 * Builds the connection text for a database file and reads the file's path back out of such text.
 */
#include "data/ConnectionString.h"

#include <QStringList>

QString connectionStringFor(const QString& databaseFile)
{
    return QStringLiteral("Data Source=") + databaseFile;
}

QString databaseFileOf(const QString& connectionString)
{
    for (const QString& part : connectionString.split(';')) {
        const int eq = int(part.indexOf('='));
        // The key is compared trimmed and without case, so " data source = a.db" gives "a.db".
        if (eq > 0 && part.left(eq).trimmed().compare("Data Source", Qt::CaseInsensitive) == 0)
            return part.mid(eq + 1).trimmed();
    }
    return {};
}
