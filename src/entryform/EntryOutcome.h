#pragma once

#include "data/Recordset.h"
#include "framework/StatusStore.h"

#include <QStringList>

// What a Save, Check/Save or Delete came to. The core opens no window: the
// screen shows the warnings and the edit-check result after the commit, or
// the failure after the rollback.
struct EntryOutcome {
    bool committed = false;
    // The cause of a rollback (the database's or the component's message).
    QString failure;
    // A check of the screen refused the save before anything was written;
    // the text is told to the user as it stands.
    QString refusal;
    // The form's status after the commit.
    StatusCounts counts;
    // A delete left no row: the form's status row was emptied.
    bool statusReset = false;
    // Component warnings, in the order they arose (the calculation's, "Cannot
    // create validation object").
    QStringList warnings;
    bool editCheckRan = false;
    Recordset findings; // the edit check's findings, in report order
};
