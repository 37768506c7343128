/*
 * Keeps one connection open on the working file, inside one object the program shares. The
 * connection string decides the file: ResetMDBFile changes it and drops the connection, and the
 * next Conn() opens the new file. setShared has to come before connectionStringInUse, which throws
 * without an object.
 */
#include "data/clsMyAdoUtils.h"

#include "data/ConnectionString.h"
#include "data/Database.h"
#include "data/DbError.h"

#include <QFileInfo>
#include <algorithm>

namespace {
// SQLite's default page cache (2 MB) is far below a state's working file, so
// the shared connection's cache holds the whole file, up to 256 MB.
void sizePageCache(Database& db)
{
    // A negative cache_size counts KiB. The file's size plus a quarter is asked for: 40 MB is
    // 40960 KiB and gives 51200.
    const qint64 kib = std::clamp<qint64>(QFileInfo(db.path()).size() / 1024 * 5 / 4, 2048, 256 * 1024);
    db.executeScript(QStringLiteral("PRAGMA cache_size = -%1").arg(kib));
}

std::unique_ptr<clsMyAdoUtils>& sharedInstance()
{
    static std::unique_ptr<clsMyAdoUtils> instance;
    return instance;
}
}

clsMyAdoUtils::clsMyAdoUtils(std::function<QString()> defaultFile)
    : defaultFile_(std::move(defaultFile)), connectionString_(connectionStringFor(defaultFile_()))
{
}

clsMyAdoUtils::~clsMyAdoUtils() = default;

QString clsMyAdoUtils::databaseFile() const
{
    return databaseFileOf(connectionString_);
}

void clsMyAdoUtils::ResetMDBFile(const QString& strMDBFileName)
{
    // References handed out by Conn() end here, as they do in OpenConn and CloseConn.
    conn_.reset();
    connectionString_ = connectionStringFor(strMDBFileName.isEmpty() ? defaultFile_() : strMDBFileName);
}

Database& clsMyAdoUtils::Conn()
{
    if (!conn_)
        OpenConn();
    return *conn_;
}

void clsMyAdoUtils::OpenConn()
{
    // Closed first, so a failed open leaves no connection to the former file.
    conn_.reset();
    conn_ = std::make_unique<Database>(databaseFile());
    sizePageCache(*conn_);
}

void clsMyAdoUtils::CloseConn()
{
    conn_.reset();
}

clsMyAdoUtils* clsMyAdoUtils::shared()
{
    return sharedInstance().get();
}

void clsMyAdoUtils::setShared(std::unique_ptr<clsMyAdoUtils> instance)
{
    sharedInstance() = std::move(instance);
}

QString clsMyAdoUtils::connectionStringInUse()
{
    if (!shared())
        throw DbError(QStringLiteral("No working database is open."));
    return shared()->ConnectionString();
}
