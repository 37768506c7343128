#pragma once

#include "framework/LeaKey.h"

#include <QString>
#include <vector>

class Database;

// The correction reason and note of one form's status row: the row of the LEA
// in work and the form.
class CorrectionReasons {
public:
    struct Reason {
        int code = 0;
        QString description;
    };
    static constexpr int kNoteLimit = 1000;

    CorrectionReasons(Database& db, const LeaKey& row) : db_(db), row_(row) {}

    // The reasons but the placeholder 0, in code order.
    std::vector<Reason> reasons() const;
    // Why the note cannot be stored, or empty text when it fits.
    static QString noteRefusal(const QString& note);
    // Marks the row corrected with the reason code and the note. Throws
    // DbError for a note that does not fit or when the form has no status row.
    void save(int reasonCode, const QString& note);
    // Marks the row not corrected and clears reason and note.
    void remove();

private:
    Database& db_;
    LeaKey row_;
};
