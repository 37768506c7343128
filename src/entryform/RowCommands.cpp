#include "entryform/RowCommands.h"

#include "entryform/EntryFormCore.h"

RowCommands RowCommands::of(const EntryFormCore& core)
{
    return of(core.rows(), core.dirty());
}

RowCommands RowCommands::of(const RowSet& rows, bool dirty, bool addsAndDeletes)
{
    RowCommands c;
    if (rows.adding()) {
        const int n = rows.count() + 1;
        c.position = QStringLiteral("%1 of %1").arg(n);
        c.save = c.pages = true;
        return c;
    }
    if (!rows.onRow()) {
        c.position = QStringLiteral(" 0 of 0 ");
        c.addNew = addsAndDeletes;
        return c;
    }
    c.position = QStringLiteral("%1 of %2").arg(rows.position()).arg(rows.count());
    c.save = c.pages = true;
    if (dirty)
        return c;
    c.addNew = c.remove = addsAndDeletes;
    c.first = rows.canMove(RowSet::Move::First);
    c.previous = rows.canMove(RowSet::Move::Previous);
    c.next = rows.canMove(RowSet::Move::Next);
    c.last = rows.canMove(RowSet::Move::Last);
    return c;
}
