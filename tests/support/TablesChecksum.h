#pragma once

#include <QByteArray>

class Database;

// A hash over every row of every table of the database.
QByteArray tablesChecksum(Database& db);
