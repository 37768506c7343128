/*
 * Moves rows between SQLite and recordsets that hold no connection. A query is prepared, its
 * result columns are described as typed fields, and the fetched cells are stored by those types.
 * The same descriptions later tell writeBack which table, columns and keys its statements have to
 * name. The instance methods choose a connection through ConnectionFor and hand it to the static
 * methods or to Database. A write-back runs in one transaction and alters the recordset only after
 * the commit.
 */
#include "data/clsDataAccess.h"

#include "data/ConnectionString.h"
#include "data/Database.h"
#include "data/DbError.h"

#include <QCoreApplication>
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <sqlite3.h>

namespace {

// The connection the caller gave, or one of the call's own.
class ConnectionFor {
public:
    // A given connection wins, and strConnect is then not looked at. Otherwise the string must
    // name a file, and the Database opened on it lives as long as this object.
    ConnectionFor(const QString& strConnect, Database* given)
    {
        if (given) {
            db_ = given;
            return;
        }
        const QString file = databaseFileOf(strConnect);
        if (file.isEmpty())
            throw DbError(QStringLiteral("No database is named by \"%1\".").arg(strConnect));
        own_.emplace(file);
        db_ = &*own_;
    }
    Database& operator*() { return *db_; }

private:
    // db_ points into this member when no connection was given, so the object must stay where it
    // was built.
    std::optional<Database> own_;
    Database* db_ = nullptr;
};

// Builds the field for result column i. Only a column that SQLite can trace to a table column gets
// a table, a column and a key mark; an expression keeps its table empty, which is how writeBack
// knows to leave it out.
Field describeColumn(sqlite3* db, sqlite3_stmt* st, int i)
{
    Field f;
    f.name = QString::fromUtf8(sqlite3_column_name(st, i));
    const char* table = sqlite3_column_table_name(st, i);
    const char* origin = sqlite3_column_origin_name(st, i);
    const char* decl = sqlite3_column_decltype(st, i);
    if (table && origin) {
        f.table = QString::fromUtf8(table);
        f.column = QString::fromUtf8(origin);
        int pk = 0, autoIncrement = 0;
        sqlite3_table_column_metadata(db, sqlite3_column_database_name(st, i), table, origin, nullptr, nullptr,
                                      nullptr, &pk, &autoIncrement);
        f.key = pk != 0;
        // An autoincrement column is declared INTEGER, so Counter is set here and the declaration
        // below must not replace it.
        if (autoIncrement)
            f.type = JetType::Counter;
    }
    if (decl && f.type != JetType::Counter) {
        f.type = jetTypeFromDeclaration(QString::fromUtf8(decl));
        f.textSize = jetTextSize(QString::fromUtf8(decl));
    }
    return f;
}

QString textOf(sqlite3_stmt* st, int i)
{
    // The length comes from SQLite's byte count, so a zero byte inside the text does not end it.
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i)), sqlite3_column_bytes(st, i));
}

// Stores column i of the current row as a value of the field's type.
void readValue(sqlite3_stmt* st, int i, JetType type, RowStore::Appender& out)
{
    // The kind has to be read before the value: after a conversion by another sqlite3_column call,
    // SQLite leaves the result of sqlite3_column_type undefined.
    const int kind = sqlite3_column_type(st, i);
    if (kind == SQLITE_NULL)
        return out.null();
    switch (type) {
    case JetType::Byte:
    case JetType::Integer:
    case JetType::Long:
    case JetType::Counter:
        return out.number(sqlite3_column_int(st, i));
    case JetType::Single:
    case JetType::Double:
    case JetType::Currency:
        return out.number(sqlite3_column_double(st, i));
    case JetType::YesNo:
        return out.boolean(sqlite3_column_int64(st, i) != 0);
    case JetType::DateTime: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
        return out.value(QVariant(dateFromStorage(text, sqlite3_column_bytes(st, i))));
    }
    case JetType::Text:
    case JetType::Memo:
        return out.value(QVariant(textOf(st, i)));
    case JetType::Unknown:
        break;
    }
    // For type Unknown the storage class of the single value decides, so cells of one column may
    // differ in kind. 3000000000 is above INT_MAX and is kept as a 64-bit value, while 5 becomes
    // an int.
    switch (kind) {
    case SQLITE_INTEGER: {
        const sqlite3_int64 v = sqlite3_column_int64(st, i);
        return v >= INT_MIN && v <= INT_MAX ? out.number(int(v)) : out.value(QVariant(qlonglong(v)));
    }
    case SQLITE_FLOAT: return out.number(sqlite3_column_double(st, i));
    default: return out.value(QVariant(textOf(st, i)));
    }
}

QString quoted(const QString& name)
{
    // Inner quotes are doubled, so a"b becomes "a""b" and stays one identifier.
    return '"' + QString(name).replace('"', "\"\"") + '"';
}

// The key values of a row as read (as entered for a new row), for messages.
QString rowDescription(const Recordset& rs, const std::vector<int>& keys, size_t row)
{
    QStringList parts;
    for (int k : keys)
        parts << rs.field(k).name + "=" + rs.rowOriginal(row, k).toString();
    return parts.join(", ");
}

} // namespace

// The fields are described from the prepared statement before the first step, so a query that
// finds no rows still gives a recordset with its columns.
Recordset clsDataAccess::read(Database& db, const QString& sql, const QVariantList& params)
{
    Statement st(db, sql);
    st.bind(params);
    sqlite3_stmt* h = st.handle();
    const int n = sqlite3_column_count(h);
    std::vector<Field> fields;
    fields.reserve(size_t(n));
    for (int i = 0; i < n; ++i)
        fields.push_back(describeColumn(db.handle(), h, i));
    Recordset rs(fields);
    std::vector<JetType> types;
    for (const auto& f : fields)
        types.push_back(f.type);
    while (st.step()) {
        rs.appendFetchedCells([&](RowStore::Appender& out) {
            for (int i = 0; i < n; ++i)
                readValue(h, i, types[size_t(i)], out);
        });
    }
    rs.finishFetch();
    return rs;
}

// Turns each pending row into an INSERT, UPDATE or DELETE on the one source table. Until the
// commit rs is only read, so a throw on the way leaves its pending changes in place.
void clsDataAccess::writeBack(Database& db, Recordset& rs)
{
    // Tested before the table, so a recordset without changes passes even when its rows come from
    // several tables.
    if (!rs.hasPendingChanges())
        return;
    const QString table = rs.sourceTable();
    if (table.isEmpty())
        throw DbError(QStringLiteral("These rows come from more than one table and cannot be written back."));
    std::vector<int> columns, keys;
    for (int i = 0; i < rs.fieldCount(); ++i) {
        const Field& f = rs.field(i);
        // A computed column has no table column to be written to.
        if (f.table.isEmpty())
            continue;
        columns.push_back(i);
        if (f.key)
            keys.push_back(i);
    }
    // These lists follow the order of columns and keys, and the binds below must run through both
    // in that same order. With columns ID and NAME and the key ID, there are two names, two marks
    // and the condition "ID"=?.
    QStringList names, marks, where;
    for (int c : columns) {
        names << quoted(rs.field(c).column);
        marks << "?";
    }
    for (int k : keys)
        where << quoted(rs.field(k).column) + "=?";
    const QString qTable = quoted(table);

    // Stays -1 when there is no Counter column; no number is then fetched for new rows.
    int counter = -1;
    for (int c : columns)
        if (rs.field(c).type == JetType::Counter)
            counter = c;
    std::vector<std::pair<size_t, qlonglong>> numbered; // new rows and the number the database gave them

    Transaction tx(db);
    // Each statement is prepared for the first row that needs it and used again for later ones,
    // which is why a written row ends with a reset.
    std::optional<Statement> insert, remove;
    // A changed row writes its changed columns only: one UPDATE per set of them.
    std::map<std::vector<int>, std::unique_ptr<Statement>> updates;
    std::vector<int> changed;
    for (size_t r = 0; r < rs.allRows().size(); ++r) {
        const auto& row = rs.allRows()[r];
        using S = Recordset::RowStatus;
        if (row.status == S::Unchanged || (row.status == S::Deleted && row.discarded))
            continue;
        // Without keys the WHERE condition would be empty. New rows need no condition and are let
        // through.
        if (row.status != S::New && keys.empty())
            throw DbError(QStringLiteral("Rows of %1 cannot be changed: the recordset lacks its key columns.").arg(table));
        int p = 1;
        Statement* st = nullptr;
        if (row.status == S::New) {
            if (!insert)
                insert.emplace(db, "INSERT INTO " + qTable + " (" + names.join(',') + ") VALUES (" + marks.join(',') + ")");
            st = &*insert;
            for (int c : columns)
                st->bind(p++, rs.rowValue(r, c));
        } else if (row.status == S::Modified) {
            // Takes the fields that have a saved original, less the computed ones. A row changed
            // in computed fields alone needs no UPDATE.
            changed.clear();
            for (const auto& o : row.originals)
                if (!rs.field(o.first).table.isEmpty())
                    changed.push_back(o.first);
            if (changed.empty())
                continue;
            // Sorting makes rows with the same changed fields share one statement, in whatever
            // order the originals are listed: {4,2} and {2,4} both look up {2,4}.
            std::sort(changed.begin(), changed.end());
            std::unique_ptr<Statement>& update = updates[changed];
            if (!update) {
                QStringList sets;
                for (int c : changed)
                    sets << quoted(rs.field(c).column) + "=?";
                update = std::make_unique<Statement>(db, "UPDATE " + qTable + " SET " + sets.join(',') + " WHERE " +
                                                             where.join(" AND "));
            }
            st = update.get();
            // The new values fill the SET marks, then the original keys fill the WHERE marks, so a
            // row whose key was edited is still found under its old key. With two changed fields
            // and one key, marks 1 and 2 take the values and mark 3 the key.
            for (int c : changed)
                st->bind(p++, rs.rowValue(r, c));
            for (int k : keys)
                st->bind(p++, rs.rowOriginal(r, k));
        } else {
            if (!remove)
                remove.emplace(db, "DELETE FROM " + qTable + " WHERE " + where.join(" AND "));
            st = &*remove;
            for (int k : keys)
                st->bind(p++, rs.rowOriginal(r, k));
        }
        try {
            st->step();
        } catch (const DbError& e) {
            // Adds the table and the row's key values to the database's message; the throw ends
            // the whole write, not just this row.
            throw DbError(QStringLiteral("%1 could not be written (%2): %3")
                              .arg(table, rowDescription(rs, keys, r), e.message()));
        }
        // An autoincrement column is SQLite's rowid itself, so the last rowid is the new Counter
        // value. It must be read here, because the next insert replaces it.
        if (row.status == S::New && counter >= 0 && !rs.rowValue(r, counter).isValid())
            numbered.emplace_back(r, qlonglong(sqlite3_last_insert_rowid(db.handle())));
        // To SQLite an UPDATE or DELETE that matches nothing is no error; only the count of
        // changed rows shows that the row has gone.
        if (row.status != S::New && sqlite3_changes(db.handle()) == 0)
            throw DbError(QStringLiteral("The row of %1 (%2) no longer exists in the database.")
                              .arg(table, rowDescription(rs, keys, r)));
        st->reset();
    }
    tx.commit();
    // Stored after the commit, so that a failed write leaves no numbers in the recordset that the
    // database does not hold. The row positions were taken before acceptChanges, so the numbers go
    // in first.
    for (const auto& [row, number] : numbered)
        rs.setStoredValue(row, counter, QVariant(int(number)));
    rs.acceptChanges();
}

Recordset clsDataAccess::GetRecordset(const QString& sql, const QString& strConnect, Database* connection,
                                      const QVariantList& params)
{
    ConnectionFor db(strConnect, connection);
    return read(*db, sql, params);
}

void clsDataAccess::SubmitRecordset(Recordset& rs, const QString& strConnect, Database* connection)
{
    ConnectionFor db(strConnect, connection);
    // Waiting events such as repaints are handled before the write holds up the event loop. Mouse
    // and key events stay queued, so none of them is acted on in between.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    writeBack(*db, rs);
}

int clsDataAccess::ExecuteQuery(const QString& sql, const QString& strConnect, Database* connection,
                                const QVariantList& params)
{
    ConnectionFor db(strConnect, connection);
    return (*db).execute(sql, params);
}

// Works on a connection of its own, so the deletion is not part of a transaction open on another
// one. It returns true whenever it returns; failures arrive as exceptions.
bool clsDataAccess::ZapTable(const QString& table, const QString& strConnect, const QString& where,
                             const QVariantList& params)
{
    ConnectionFor db(strConnect, nullptr);
    // SQLite cannot bind a table name as a parameter, so the name from requireTable goes into the
    // text in quotes. The condition is SQL used as it stands: "A = ?" takes one value from params.
    const QString name = (*db).requireTable(table);
    QString sql = "DELETE FROM " + quoted(name) + " ";
    if (!where.isEmpty())
        sql += "WHERE " + where;
    (*db).execute(sql, params);
    return true;
}
