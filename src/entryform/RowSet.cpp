/*
 * Holds a form's loaded rows and steps through those that a column view lets through. The
 * recordset's own cursor is the current row; shown() lists the record positions in view, and
 * count, position and moves are worked out from that list afresh, so nothing has to be kept in
 * step when the rows or the view change.
 */
#include "entryform/RowSet.h"

#include "data/Database.h"
#include "data/clsDataAccess.h"

#include <algorithm>

void RowSet::load(Database& db, const LeaKey& key)
{
    // Several rows come in the order of their keys.
    QString sql = QStringLiteral("SELECT * FROM %1 WHERE %2").arg(db.requireTable(table_), LeaKey::clause(!ofDistrict_));
    if (!rowKeys_.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + rowKeys_.join(QStringLiteral(", "));
    rows_ = clsDataAccess::read(db, sql, key.values(!ofDistrict_));
    // The view outlives a load, so the cursor goes to the first new row that meets it; a pending
    // new row is dropped.
    toFirstShown();
    endAdd();
}

bool RowSet::inView(int recordPosition) const
{
    return !hasView() || rows_.valueAt(recordPosition, viewColumn_) == viewValue_;
}

std::vector<int> RowSet::shown() const
{
    std::vector<int> positions;
    for (int p = 1; p <= rows_.RecordCount(); ++p)
        if (inView(p))
            positions.push_back(p);
    return positions;
}

void RowSet::toFirstShown()
{
    const std::vector<int> rows = shown();
    if (!rows.empty())
        rows_.setAbsolutePosition(rows.front());
    else if (rows_.RecordCount() > 0) {
        // Past the last: no row on view.
        rows_.MoveLast();
        rows_.MoveNext();
    }
}

void RowSet::setView(const QString& column, const QVariant& value)
{
    viewColumn_ = column;
    viewValue_ = value;
    toFirstShown();
}

void RowSet::clearView()
{
    viewColumn_.clear();
    viewValue_ = {};
    toFirstShown();
}

int RowSet::count() const
{
    return hasView() ? int(shown().size()) : rows_.RecordCount();
}

bool RowSet::onRow() const
{
    return !adding_ && !rows_.IsEOF() && !rows_.IsBOF() && inView(rows_.AbsolutePosition());
}

int RowSet::position() const
{
    if (adding_)
        return count() + 1;
    if (!onRow())
        return 0;
    if (!hasView())
        return rows_.AbsolutePosition();
    // With records 2, 5 and 7 in view and the cursor on 5, the position is 2.
    const std::vector<int> rows = shown();
    return int(std::find(rows.begin(), rows.end(), rows_.AbsolutePosition()) - rows.begin()) + 1;
}

bool RowSet::canMove(Move move) const
{
    if (!onRow())
        return false;
    const int p = position();
    switch (move) {
    case Move::First:
    case Move::Previous: return p > 1;
    case Move::Next:
    case Move::Last: return p < count();
    }
    return false;
}

void RowSet::move(Move move)
{
    if (!canMove(move))
        return;
    // Maps a shown position back to a record position: with records 2, 5 and 7 in view and the
    // cursor on 5, Next makes to 3 and rows[2] gives record 7. canMove() has already kept to
    // within 1 and the list's size.
    const std::vector<int> rows = shown();
    const int p = position();
    int to = p;
    switch (move) {
    case Move::First: to = 1; break;
    case Move::Previous: to = p - 1; break;
    case Move::Next: to = p + 1; break;
    case Move::Last: to = int(rows.size()); break;
    }
    rows_.setAbsolutePosition(rows[size_t(to - 1)]);
}

void RowSet::beginAdd(QVariantList keys)
{
    adding_ = true;
    newKeys_ = std::move(keys);
}

void RowSet::endAdd()
{
    adding_ = false;
    newKeys_.clear();
}
