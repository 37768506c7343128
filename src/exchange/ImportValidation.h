#pragma once

#include "exchange/ImportSource.h"

class Database;
class ImportScope;
class clsGlobalParam;

// Decides whether a certified export file may be merged into the working
// database, and loads what the merge reads. Nothing is written anywhere: a
// refused file leaves both databases as they were.
class ImportValidation {
public:
    // Checks, in this order: the tables and their columns, the form groups
    // against the catalogue, that every value fits its working column, that
    // every row is of the reporting year and period, that every row of every
    // table lies in the user's scope, and the prior-year flags against the
    // mode. A district that fills its charters' basic aid supplement gets
    // those rows under its own district id. scope: the user's, read from the
    // working database. Throws ImportRefused.
    static ImportSource bDatabaseValid(Database& file, Database& working, const ImportScope& scope,
                                       const clsGlobalParam& global, const clsGlobalParam& window,
                                       bool priorYearCorrected);

};
