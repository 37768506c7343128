#pragma once

#include <QString>

// Connection strings name the database file: "Data Source=<path>".
QString connectionStringFor(const QString& databaseFile);
// The file a connection string names; empty when it names none.
QString databaseFileOf(const QString& connectionString);
