#pragma once

#include "exchange/ExportRequest.h"

class Database;

// Fills the export's empty work copy from the registered database with what
// the export can need and nothing more: the tables the pruning keeps for the
// requested programs, and of them only the rows of the report year and period
// and of the counties of the selected LEAs and of the user. The work then
// grows with the export, not with the registered database.
class ExportCopy {
public:
    // Throws DbError; a registered file locked by another process leaves its
    // code on the copy's connection.
    static void fill(Database& copy, const QString& registeredFile, const ExportRequest& request,
                     const ExportContext& context);

private:
    // The condition that picks the rows of one table that the export may keep.
    static QString rowsKept(Database& copy, const QString& table, const ExportRequest& request,
                            const ExportContext& context);
};
