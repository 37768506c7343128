#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

class DbError;

struct sqlite3;
struct sqlite3_stmt;

// One connection to a working database file (an SQLite file under the
// original .mdb name). Values always travel as bound parameters.
class Database {
public:
    // Opens an existing file; throws DbError when it is missing or not a database.
    explicit Database(const QString& path);
    // Creates a new empty database file (readable by its owner only).
    static Database create(const QString& path);
    // Opens a file from outside (an opened import file) read-only, with
    // SQLite's defensive settings: no extension loading, no triggers or views
    // run, no function the file's own schema names, no writes.
    static Database openUntrusted(const QString& path);
    Database(Database&& other) noexcept;
    Database& operator=(Database&&) = delete;
    Database(const Database&) = delete;
    ~Database();

    const QString& path() const { return path_; }
    sqlite3* handle() const { return db_; }

    // Runs one statement with its parameters; returns the rows it changed.
    int execute(const QString& sql, const QVariantList& params = {});
    // Runs several statements without parameters (schema scripts).
    void executeScript(const QString& sql);
    // First column of the first row, or null.
    QVariant scalar(const QString& sql, const QVariantList& params = {});

    // The schema catalogue: table names as the schema spells them.
    QStringList tableNames();
    // The table's name as the schema spells it, or empty when there is no such table.
    QString catalogueName(const QString& table);
    // Throws DbError unless the name is a table of the schema.
    QString requireTable(const QString& table);

    QString lastErrorMessage() const;

    // How many Transaction objects are open on this connection.
    int transactionDepth() const { return depth_; }

private:
    friend class Statement;
    friend class Transaction;
    struct NewFile {};
    struct Untrusted {};
    Database(const QString& path, NewFile);
    Database(const QString& path, Untrusted);
    void open(int flags, bool untrusted = false);
    // The error of a failed statement; notes when it took the open transaction with it.
    DbError failure(const QString& message);
    // Refuses every statement once the database has rolled back the open transaction
    // itself: run now, it would no longer belong to the transaction its caller opened.
    void requireLiveTransaction() const;
    // Runs SQL without the checks above (savepoint handling only).
    int raw(const QString& sql);

    QString path_;
    sqlite3* db_ = nullptr;
    int depth_ = 0;
    QString lostCause_;
};

// A prepared statement; steps rows and reads typed columns.
class Statement {
public:
    Statement(Database& db, const QString& sql);
    Statement(const Statement&) = delete;
    ~Statement();

    void bind(const QVariantList& params);
    void bind(int index, const QVariant& value); // 1-based
    bool step();                                 // true while a row is available
    void reset();
    sqlite3_stmt* handle() const { return stmt_; }

private:
    Database& db_;
    sqlite3_stmt* stmt_ = nullptr;
};

// A savepoint: rolled back when it goes out of scope uncommitted, so writes
// that belong together land together or not at all. Savepoints nest; the
// outermost one is the transaction. A commit that returns is stored (the
// outermost) or part of a transaction that is still open (a nested one);
// every other outcome throws DbError and leaves the connection outside any
// transaction it could not finish.
class Transaction {
public:
    explicit Transaction(Database& db);
    Transaction(const Transaction&) = delete;
    ~Transaction();
    void commit();

private:
    void close();

    Database& db_;
    QString name_;
    bool outermost_ = false;
    bool open_ = true;
};
