#pragma once

#include "data/Recordset.h"
#include "framework/LeaKey.h"

#include <QStringList>
#include <vector>

class Database;

// The rows of one form for one LEA, year and period: none or one for a form
// of one row per LEA, one per extra key (district of residence, record type,
// track) otherwise. It keeps the current row and a pending new row, which is
// no row of the recordset until a save appends it. A view on one column's
// value narrows what is shown: the count, the position and the moves follow
// it, while the recordset keeps every row for the certificate.
class RowSet {
public:
    enum class Move { First, Previous, Next, Last };

    RowSet() = default;
    // ofDistrict: the rows of every school of the LEA's district (the school a row key).
    RowSet(QString table, QStringList rowKeys, bool ofDistrict = false)
        : table_(std::move(table)), rowKeys_(std::move(rowKeys)), ofDistrict_(ofDistrict)
    {
    }

    // Reads the LEA's rows in the order the database returns them; the first is current.
    void load(Database& db, const LeaKey& key);
    // Replaces the rows with ones that hold the same rows after a save.
    void replace(Recordset rows) { rows_ = std::move(rows); }

    const QString& table() const { return table_; }
    const QStringList& rowKeys() const { return rowKeys_; }
    Recordset& records() { return rows_; }
    const Recordset& records() const { return rows_; }

    // The rows shown: those of the view, else all.
    int count() const;
    // 1-based position of the row on view among those shown; the pending row
    // counts as one past the last.
    int position() const;
    // A stored row of the view is current (and no new row is pending).
    bool onRow() const;

    // Shows only the rows whose column holds the value, from the first of them.
    void setView(const QString& column, const QVariant& value);
    void clearView();
    bool hasView() const { return !viewColumn_.isEmpty(); }
    bool canMove(Move move) const;
    void move(Move move);

    // The extra key values of the pending new row, in rowKeys order.
    bool adding() const { return adding_; }
    const QVariantList& newKeys() const { return newKeys_; }
    void beginAdd(QVariantList keys);
    void endAdd();

private:
    // The recordset positions of the rows shown.
    std::vector<int> shown() const;
    bool inView(int recordPosition) const;
    void toFirstShown();

    QString table_;
    QStringList rowKeys_;
    bool ofDistrict_ = false;
    Recordset rows_;
    bool adding_ = false;
    QVariantList newKeys_;
    QString viewColumn_;
    QVariant viewValue_;
};
