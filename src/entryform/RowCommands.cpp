/*
 * Turns the state of a row set into the position text and enabled commands of a row bar; the of()
 * overloads gather that state and at() decides.
 */
#include "entryform/RowCommands.h"

#include "entryform/EntryFormCore.h"

RowCommands RowCommands::of(const EntryFormCore& core)
{
    return of(core.rows(), core.dirty());
}

RowCommands RowCommands::of(const RowSet& rows, bool dirty, bool addsAndDeletes)
{
    // A pending new row fails onRow() and passes 0, so at() must test adding before it takes 0 for
    // an empty screen.
    return at(rows.onRow() ? rows.position() : 0, rows.count(), rows.adding(), dirty, {}, addsAndDeletes);
}

RowCommands RowCommands::at(int position, int count, bool adding, bool dirty, const RowPositionWords& words,
                            bool addsAndDeletes)
{
    RowCommands c;
    if (adding) {
        c.position = words.pending.isEmpty() ? QStringLiteral("%1 of %1").arg(count + 1) : words.pending;
        c.save = c.pages = true;
        return c;
    }
    if (position <= 0) {
        c.position = words.none;
        c.addNew = addsAndDeletes;
        return c;
    }
    c.position = QStringLiteral("%1 of %2").arg(position).arg(count);
    c.save = c.pages = true;
    if (dirty)
        return c;
    c.addNew = c.remove = addsAndDeletes;
    c.first = c.previous = position > 1;
    c.next = c.last = position < count;
    return c;
}
