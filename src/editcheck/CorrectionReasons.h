#pragma once

#include <QString>
#include <vector>

class Database;

// The correction reason and note of one form's status row: the row of the LEA
// in work (year, period, county, district, school) and the form.
class CorrectionReasons {
public:
    struct Reason {
        int code = 0;
        QString description;
    };
    struct StatusRow {
        int fiscalYear = 0;
        int periodId = 0;
        int countyId = 0;
        int districtId = 0;
        int schoolId = 0;
        int formNo = 0;
    };
    static constexpr int kNoteLimit = 1000;

    CorrectionReasons(Database& db, StatusRow row) : db_(db), row_(row) {}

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
    StatusRow row_;
};
