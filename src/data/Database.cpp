/*
 * Wraps a SQLite connection, its prepared statements and nested transactions, and reports failures
 * as DbError. Statements run through Database, which counts the open Transaction objects in
 * depth_. When that count is above zero but SQLite is back in autocommit mode, SQLite has ended
 * the transaction by itself; failure keeps the first cause, and requireLiveTransaction stops later
 * work from being stored piecemeal. A Transaction has to be committed explicitly, as its
 * destructor rolls back whatever is still open.
 */
#include "data/Database.h"

#include "data/DbError.h"

#include <QDateTime>
#include <QFile>
#include <atomic>
#include <sqlite3.h>

namespace {

// The original's Str(): a non-negative number gets one leading blank.
void sqlStr(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    // Null stays null, 42 becomes " 42" and -3 becomes "-3". Text takes the default branch, where
    // SQLite converts it to a number first, so "abc" gives " 0".
    switch (sqlite3_value_type(argv[0])) {
    case SQLITE_NULL:
        sqlite3_result_null(ctx);
        return;
    case SQLITE_INTEGER: {
        const sqlite3_int64 v = sqlite3_value_int64(argv[0]);
        const QByteArray text = (v >= 0 ? " " : "") + QByteArray::number(v);
        // SQLITE_TRANSIENT makes SQLite copy the text, which is gone when this block ends.
        sqlite3_result_text(ctx, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        return;
    }
    default: {
        const double v = sqlite3_value_double(argv[0]);
        const QByteArray text = (v >= 0 ? " " : "") + QByteArray::number(v, 'g', 15);
        sqlite3_result_text(ctx, text.constData(), int(text.size()), SQLITE_TRANSIENT);
    }
    }
}

// Shared by the connections of the whole process, hence atomic; it gives each savepoint a name of
// its own.
std::atomic<int> savepointCounter{0};

// Dates are bound in their stored text form, "YYYY-MM-DD HH:MM:SS".
QString dateToStorage(const QDateTime& dt)
{
    // With the year first and fixed widths, stored dates sort by time as plain text. Fractions of
    // a second are dropped.
    return dt.toString("yyyy-MM-dd HH:mm:ss");
}

} // namespace

Database::Database(const QString& path) : path_(path)
{
    if (!QFile::exists(path))
        throw DbError(QStringLiteral("The database file %1 does not exist.").arg(path));
    open(SQLITE_OPEN_READWRITE);
}

Database::Database(const QString& path, NewFile) : path_(path)
{
    // The open has to come first, because it creates the file whose rights are then limited to the
    // owner.
    open(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}

Database::Database(const QString& path, Untrusted) : path_(path)
{
    if (!QFile::exists(path))
        throw DbError(QStringLiteral("The database file %1 does not exist.").arg(path));
    // Opens the file for reading alone and has open switch off triggers, views and extension
    // loading.
    open(SQLITE_OPEN_READONLY, true);
}

Database Database::create(const QString& path)
{
    return Database(path, NewFile{});
}

Database Database::openUntrusted(const QString& path)
{
    return Database(path, Untrusted{});
}

// Clears the source's handle so that one object closes the connection. Statements and transactions
// refer to the Database object itself, so none may be alive on the source when it is moved.
Database::Database(Database&& other) noexcept
    : path_(std::move(other.path_)), db_(other.db_), depth_(other.depth_), lostCause_(std::move(other.lostCause_))
{
    other.db_ = nullptr;
    other.depth_ = 0;
}

void Database::open(int flags, bool untrusted)
{
    const QByteArray p = path_.toUtf8();
    // A connection is only ever used by the thread that opened it, so SQLite
    // need not lock it on every call (a column read costs three times less).
    const bool opened = sqlite3_open_v2(p.constData(), &db_, flags | SQLITE_OPEN_NOMUTEX, nullptr) == SQLITE_OK;
    // Without the untrusted flag no option is changed. With it, a single option that the SQLite
    // library refuses makes the whole open fail.
    const bool defended = !untrusted || (sqlite3_db_config(db_, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr) == SQLITE_OK &&
                                         sqlite3_db_config(db_, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr) == SQLITE_OK &&
                                         sqlite3_db_config(db_, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr) == SQLITE_OK &&
                                         sqlite3_db_config(db_, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr) == SQLITE_OK &&
                                         sqlite3_db_config(db_, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr) == SQLITE_OK);
    if (!opened || !defended) {
        // SQLite usually hands out a connection even when opening fails. The message has to be
        // read from it before it is closed, and no connection at all means memory ran out.
        const QString msg = db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QStringLiteral("out of memory");
        sqlite3_close(db_);
        db_ = nullptr;
        throw DbError(QStringLiteral("The database %1 cannot be opened: %2").arg(path_, msg));
    }
    // Waits up to 5000 ms for a lock held by another connection before a call fails as busy.
    sqlite3_busy_timeout(db_, 5000);
    sqlite3_create_function_v2(db_, "Str", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, sqlStr, nullptr,
                               nullptr, nullptr);
    // A file that is not a database fails on its first read; find out now.
    char* err = nullptr;
    if (sqlite3_exec(db_, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, &err) != SQLITE_OK) {
        const QString msg = QString::fromUtf8(err ? err : "unknown error");
        sqlite3_free(err);
        // The exception leaves a constructor, so the destructor will not run and the connection
        // has to be closed here.
        sqlite3_close(db_);
        db_ = nullptr;
        throw DbError(QStringLiteral("The database %1 cannot be opened: %2").arg(path_, msg));
    }
}

Database::~Database()
{
    // Unlike sqlite3_close, this form accepts statements that are not finalized yet and frees the
    // connection after the last of them.
    if (db_)
        sqlite3_close_v2(db_);
}

QString Database::lastErrorMessage() const
{
    return QString::fromUtf8(sqlite3_errmsg(db_));
}

// Returns the error for the caller to throw. The first cause is kept, since later errors are mere
// consequences of the lost transaction.
DbError Database::failure(const QString& message)
{
    if (depth_ > 0 && sqlite3_get_autocommit(db_) && lostCause_.isEmpty())
        lostCause_ = message;
    return DbError(message);
}

// Without this check, statements after an automatic rollback would each commit on their own and
// leave half a save in the file.
void Database::requireLiveTransaction() const
{
    if (depth_ > 0 && sqlite3_get_autocommit(db_))
        throw DbError(QStringLiteral("The database rolled the whole transaction back (%1); nothing of it was stored.")
                          .arg(lostCause_.isEmpty() ? QStringLiteral("no cause given") : lostCause_));
}

// Returns SQLite's result code instead of throwing, so that the Transaction destructor can use it.
int Database::raw(const QString& sql)
{
    return sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, nullptr);
}

int Database::execute(const QString& sql, const QVariantList& params)
{
    Statement st(*this, sql);
    st.bind(params);
    while (st.step()) {
    }
    // SQLite counts the rows of the latest INSERT, UPDATE or DELETE; after another kind of
    // statement this is still the earlier count.
    return sqlite3_changes(db_);
}

void Database::executeScript(const QString& sql)
{
    requireLiveTransaction();
    char* err = nullptr;
    // Stops at the first failing statement. Outside a transaction, the statements before it stay
    // stored.
    if (sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &err) != SQLITE_OK) {
        const QString msg = QString::fromUtf8(err ? err : "unknown error");
        sqlite3_free(err);
        throw failure(msg);
    }
}

QVariant Database::scalar(const QString& sql, const QVariantList& params)
{
    Statement st(*this, sql);
    st.bind(params);
    // No row, a null and a blob all come back as an invalid QVariant, so a caller cannot tell them
    // apart.
    if (!st.step())
        return {};
    sqlite3_stmt* s = st.handle();
    switch (sqlite3_column_type(s, 0)) {
    case SQLITE_INTEGER: return QVariant(qlonglong(sqlite3_column_int64(s, 0)));
    case SQLITE_FLOAT: return QVariant(sqlite3_column_double(s, 0));
    case SQLITE_TEXT:
        return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)),
                                          sqlite3_column_bytes(s, 0)));
    default: return {};
    }
}

QStringList Database::tableNames()
{
    QStringList names;
    Statement st(*this, "SELECT name FROM sqlite_master WHERE type IN ('table','view') "
                        "AND name NOT LIKE 'sqlite_%' ORDER BY name");
    while (st.step())
        names << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st.handle(), 0)));
    return names;
}

// Gives the name in the spelling of the catalogue, or an empty string when there is none. NOCASE
// ignores case for ASCII letters alone.
QString Database::catalogueName(const QString& table)
{
    return scalar("SELECT name FROM sqlite_master WHERE type IN ('table','view') AND name = ? COLLATE NOCASE",
                  {table.trimmed()})
        .toString();
}

QString Database::requireTable(const QString& table)
{
    const QString name = catalogueName(table);
    if (name.isEmpty())
        throw DbError(QStringLiteral("%1 is not a table of the database.").arg(table));
    return name;
}

Statement::Statement(Database& db, const QString& sql) : db_(db)
{
    // Checked before preparing, so that no new statement starts after the transaction was lost.
    db.requireLiveTransaction();
    const QByteArray text = sql.toUtf8();
    // SQLite prepares the first statement of the text and ignores what follows; several statements
    // need executeScript.
    if (sqlite3_prepare_v2(db.handle(), text.constData(), int(text.size()), &stmt_, nullptr) != SQLITE_OK)
        throw DbError(db.lastErrorMessage());
}

Statement::~Statement()
{
    sqlite3_finalize(stmt_);
}

void Statement::bind(const QVariantList& params)
{
    // SQLite numbers parameters from 1, so params[0] goes to index 1. Placeholders without a value
    // stay null, while a surplus value fails with a range error.
    for (int i = 0; i < params.size(); ++i)
        bind(i + 1, params[i]);
}

void Statement::bind(int index, const QVariant& v)
{
    int rc = SQLITE_OK;
    if (!v.isValid() || v.isNull()) {
        rc = sqlite3_bind_null(stmt_, index);
    } else {
        switch (v.typeId()) {
        // True is stored as -1, which numberOf in the filter code relies on.
        case QMetaType::Bool: rc = sqlite3_bind_int(stmt_, index, v.toBool() ? -1 : 0); break;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::UChar:
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::Long:
        case QMetaType::LongLong:
        case QMetaType::ULong:
        case QMetaType::ULongLong: rc = sqlite3_bind_int64(stmt_, index, v.toLongLong()); break;
        case QMetaType::Double:
        case QMetaType::Float: rc = sqlite3_bind_double(stmt_, index, v.toDouble()); break;
        case QMetaType::QDateTime:
        case QMetaType::QDate: {
            // A date without a time is stored as midnight, 5 March 2024 as "2024-03-05 00:00:00".
            const QDateTime dt = v.typeId() == QMetaType::QDate ? QDateTime(v.toDate(), QTime(0, 0)) : v.toDateTime();
            const QByteArray t = dateToStorage(dt).toUtf8();
            rc = sqlite3_bind_text(stmt_, index, t.constData(), int(t.size()), SQLITE_TRANSIENT);
            break;
        }
        default: {
            const QByteArray t = v.toString().toUtf8();
            rc = sqlite3_bind_text(stmt_, index, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        }
        }
    }
    if (rc != SQLITE_OK)
        throw DbError(db_.lastErrorMessage());
}

bool Statement::step()
{
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // Goes through failure, because a failing step can make SQLite roll back the whole
    // transaction.
    throw db_.failure(db_.lastErrorMessage());
}

void Statement::reset()
{
    // sqlite3_reset keeps the bound values, so they are cleared separately; otherwise a parameter
    // left unset would reuse the value of the previous run.
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

// outermost_ is fixed before the count rises: the first transaction sees depth 0, one opened
// inside it sees 1.
Transaction::Transaction(Database& db)
    : db_(db), name_(QStringLiteral("tr_sp%1").arg(++savepointCounter)), outermost_(db.depth_ == 0)
{
    // A transaction that a failed rollback left behind belongs to no one: the
    // save that opened it has already reported its failure.
    if (outermost_ && !sqlite3_get_autocommit(db_.handle()) && db_.raw("ROLLBACK") != SQLITE_OK)
        throw DbError(QStringLiteral("The database is still inside an unfinished transaction: %1")
                          .arg(db_.lastErrorMessage()));
    // Outside a transaction SAVEPOINT starts one; inside, it marks a point to return to. If it
    // throws, the count has not been raised and no destructor will lower it.
    db_.executeScript("SAVEPOINT " + name_);
    ++db_.depth_;
}

Transaction::~Transaction()
{
    if (!open_)
        return;
    // In autocommit mode SQLite has already rolled back, so there is just the count to lower.
    if (!sqlite3_get_autocommit(db_.handle())) {
        if (outermost_)
            db_.raw("ROLLBACK");
        else
            db_.raw("ROLLBACK TO " + name_ + "; RELEASE " + name_);
    }
    close();
}

void Transaction::commit()
{
    if (!open_)
        throw DbError(QStringLiteral("The transaction %1 is already finished.").arg(name_));
    try {
        db_.requireLiveTransaction();
    } catch (const DbError&) {
        // Finishes this object before rethrowing, so that the destructor does not lower the count
        // a second time.
        close();
        throw;
    }
    if (!outermost_) {
        // Hands the changes to the enclosing transaction; they reach the file when the outermost
        // one commits. If this throws, open_ is still set and the destructor rolls back.
        db_.executeScript("RELEASE " + name_);
        close();
        return;
    }
    // Releasing the outermost savepoint commits. When that fails (another
    // process reads the file, the disk is full) the transaction stays open:
    // roll it back whole, so that the next save starts a transaction of its own.
    if (db_.raw("RELEASE " + name_) != SQLITE_OK) {
        // The message is read before ROLLBACK, which would replace it with its own result.
        const QString cause = db_.lastErrorMessage();
        if (!sqlite3_get_autocommit(db_.handle()))
            db_.raw("ROLLBACK");
        close();
        throw DbError(QStringLiteral("The changes could not be stored and were rolled back: %1").arg(cause));
    }
    close();
}

void Transaction::close()
{
    open_ = false;
    // The cause is kept while outer transactions are open, so their commit can still report it,
    // and cleared with the last one so that the next save starts without it.
    if (--db_.depth_ == 0)
        db_.lostCause_.clear();
}
