#pragma once

#include "batch/BatchType.h"
#include "data/Recordset.h"

class Database;
struct BatchScope;

// The figures a batch run stored for the LEAs of a scope: for every district
// (or charter school) of the chain's list, each filled amount column of its
// rows in the chain's calculated tables, in step order.
class RevenueLimitFigures {
public:
    // Whether a run stored any row for the scope's LEAs.
    bool calculated = false;
    // One row per figure: DISTRICT_ID, SCHOOL_ID, LEA_NAME, CALCULATION (the
    // step's title), FIGURE (the column as words, with the values of the
    // row's further keys for tables that hold several rows per LEA) and AMOUNT (as printed).
    Recordset figures;

    static RevenueLimitFigures read(Database& db, BatchType type, const BatchScope& scope);
};
