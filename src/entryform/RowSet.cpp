#include "entryform/RowSet.h"

#include "data/Database.h"
#include "data/clsDataAccess.h"

void RowSet::load(Database& db, const LeaKey& key)
{
    // Several rows come in the order of their keys.
    QString sql = QStringLiteral("SELECT * FROM %1 WHERE %2").arg(db.requireTable(table_), LeaKey::clause(!ofDistrict_));
    if (!rowKeys_.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + rowKeys_.join(QStringLiteral(", "));
    rows_ = clsDataAccess::read(db, sql, key.values(!ofDistrict_));
    if (rows_.RecordCount() > 0)
        rows_.MoveFirst();
    endAdd();
}

int RowSet::position() const
{
    if (adding_)
        return count() + 1;
    return rows_.AbsolutePosition();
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
    switch (move) {
    case Move::First: rows_.MoveFirst(); break;
    case Move::Previous: rows_.MovePrevious(); break;
    case Move::Next: rows_.MoveNext(); break;
    case Move::Last: rows_.MoveLast(); break;
    }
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
