#pragma once

#include <QString>

// Makes a reconciled database the one the program works on: for the time of
// reconciliation mode, or permanently over the registered working database
// after a backup of it. Every answer is a message for the user, empty when
// the step succeeded.
class Reconciliation {
public:
    // The chosen path's extension, existence, name and schema, in this order.
    static QString checkChoice(const QString& path);
    // The registered database's backup: its name with the extension replaced by "OLD.MDB".
    static QString backupPath(const QString& registered);

    // Messages for a file that another process holds; the test creates no file.
    static QString inUseForPermanent(const QString& chosen);
    static QString inUseForMode(const QString& chosen);

    // Copies the registered database to its backup and the chosen one over it,
    // then reopens the shared connection on the registered file in certification mode.
    static QString makePermanent(const QString& chosen);
    // Points the shared connection at the chosen file in reconciliation mode.
    static QString switchTo(const QString& chosen);

    static QString invalidFileMessage();
};
