#include "entryform/RowCommands.h"

#include "entryform/EntryFormCore.h"

RowCommands RowCommands::of(const EntryFormCore& core)
{
    RowCommands c;
    if (core.adding()) {
        const int n = core.count() + 1;
        c.position = QStringLiteral("%1 of %1").arg(n);
        c.save = c.pages = true;
        return c;
    }
    if (!core.onRow()) {
        c.position = QStringLiteral(" 0 of 0 ");
        c.addNew = true;
        return c;
    }
    c.position = QStringLiteral("%1 of %2").arg(core.position()).arg(core.count());
    c.save = c.pages = true;
    if (core.dirty())
        return c;
    c.addNew = c.remove = true;
    c.first = core.canMove(RowSet::Move::First);
    c.previous = core.canMove(RowSet::Move::Previous);
    c.next = core.canMove(RowSet::Move::Next);
    c.last = core.canMove(RowSet::Move::Last);
    return c;
}
