#pragma once

#include <QString>

class Database;
struct LeaKey;

// The form whose passed edit check another form's Check/Save waits for.
class CheckPrerequisite {
public:
    // Why the edit check may not run, or empty text: the status row of
    // exactly this key is missing or counts no records ("No records in
    // <name>."), or its edit check found errors or is older than its last
    // change ("<name> has not passed the edit check process."); each followed
    // by "Cannot process edit check(s) now." on a line of its own.
    static QString refusal(Database& db, const LeaKey& form, const QString& name);
};
