#pragma once

#include "entryform/RowSet.h"
#include "screens/selpaparams/SelpaScope.h"

#include <QHash>
#include <QStringList>
#include <functional>
#include <optional>

class Database;

// The SELPA parameters of a scope in a forecasting database: the editable
// rows of LeaSelpaParams in region order, each beside its original row of
// LeaSelpaParamsActual, found by the row's county, district, school and
// year. Save writes the row in work; restore puts the scope's originals back.
class SelpaParamsRows {
public:
    // The 28 parameter columns, in page order.
    static const QStringList& parameters();
    // A forecasting database holds the copy of the original parameters.
    static bool forecasting(Database& db);

    // Reads the scope's editable and original rows, the first current; a
    // missing scope reads none.
    void load(Database& db, const std::optional<SelpaScope>& scope);

    RowSet& rows() { return rows_; }
    const RowSet& rows() const { return rows_; }
    // The current row's column; a column ending in "Actual" reads that column
    // of the original row. Null off the rows or without an original row.
    QVariant valueOf(const QString& column) const;

    // Takes the new value of every parameter into the current row, with the
    // IPSU total as the sum of the four unit values, and stores the row.
    // Returns the stored total. Throws DbError; a refused write leaves the
    // row as it was read.
    double save(Database& db, const std::function<double(const QString& column)>& newValue);
    // Replaces the scope's editable rows by their originals in one
    // transaction, then reads both again, the first row current. Throws
    // DbError, leaving the database as it was.
    void restore(Database& db);

private:
    QString keyOf(const Recordset& rows) const;

    std::optional<SelpaScope> scope_;
    RowSet rows_;
    Recordset originals_;
    QHash<QString, int> originalAt_; // original row's index by its key
};
