#include "data/clsMyAdoUtils.h"

#include "data/ConnectionString.h"
#include "data/Database.h"
#include "data/DbError.h"

namespace {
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
    conn_.reset();
    conn_ = std::make_unique<Database>(databaseFile());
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
