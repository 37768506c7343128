#pragma once

#include <QString>

class EntryFormCore;
class RowSet;

// How the position box words a pending new row and the empty screen.
struct RowPositionWords {
    QString pending; // empty: "4 of 4" for a pending fourth row
    QString none = QStringLiteral(" 0 of 0 ");
};

// What the row bar of a screen of several rows shows for the state of its
// rows: the record position and which commands can run.
struct RowCommands {
    QString position; // " 0 of 0 " without rows, "2 of 5", "4 of 4" for a pending fourth row
    bool first = false;
    bool previous = false;
    bool next = false;
    bool last = false;
    bool addNew = false;
    bool remove = false; // Delete
    bool save = false;   // Save, Check/Save and Cancel
    bool pages = false;  // the pages and the page selector take input

    // Without rows only Add New; a pending new row or an unsaved edit locks
    // the moves, Add New and Delete; otherwise the moves follow the position.
    static RowCommands of(const EntryFormCore& core);
    // The same over rows and an unsaved-edit flag; addsAndDeletes false keeps
    // Add New and Delete off throughout.
    static RowCommands of(const RowSet& rows, bool dirty, bool addsAndDeletes = true);
    // The same for rows a screen keeps itself: position is 1-based among
    // count, 0 without a row on view.
    static RowCommands at(int position, int count, bool adding, bool dirty, const RowPositionWords& words = {},
                          bool addsAndDeletes = true);
};
