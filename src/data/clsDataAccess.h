#pragma once

#include "data/Recordset.h"

#include <QString>
#include <QVariantList>

class Database;

// Reads rows into disconnected recordsets, writes their pending changes back
// in one transaction, and runs statements without rows. Each call works on the
// connection given, or opens one of its own on the connection string and
// closes it before it returns. Failures throw DbError with the database's
// message; a refused write-back leaves the database and the recordset as they were.
class clsDataAccess {
public:
    Recordset GetRecordset(const QString& sql, const QString& strConnect, Database* connection,
                           const QVariantList& params = {});
    void SubmitRecordset(Recordset& rs, const QString& strConnect, Database* connection);
    // Returns the number of rows the statement changed.
    int ExecuteQuery(const QString& sql, const QString& strConnect, Database* connection,
                     const QVariantList& params = {});
    // Deletes the rows of a schema table that meet the condition (all rows when
    // it is empty); the condition's values come as parameters.
    bool ZapTable(const QString& table, const QString& strConnect, const QString& where = {},
                  const QVariantList& params = {});

    // The same, for callers that hold the connection.
    static Recordset read(Database& db, const QString& sql, const QVariantList& params = {});
    static void writeBack(Database& db, Recordset& rs);
};
