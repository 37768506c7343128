#pragma once

#include <QString>
#include <vector>

class Database;
class clsGlobalParam;

// The necessary small schools a district excludes from class size
// penalties: its open, non-charter elementary and middle schools (of an
// elementary or unified district) split into those available and those
// excluded, an excluded school being an 'S' row of BRL_SD_CSP_NEW. Keys come
// from the window's copy.
class ExcludedSchools {
public:
    ExcludedSchools(Database& db, clsGlobalParam& param) : db_(db), param_(param) {}

    // List items in order of school name: the identifier zero-filled to
    // seven characters, five blanks and the name.
    QStringList available();
    QStringList excluded();
    static QString itemText(int schoolId, const QString& name);
    // The identifier of an item: its first ten characters, trimmed.
    static int schoolOf(const QString& item);

    // Replaces the 'S' rows by the schools given, with the form's keys and
    // status row, in one transaction; false (nothing written) when the
    // district has no row of the form and is not a small district. Throws
    // DbError when a write fails; nothing is then written.
    bool store(const std::vector<int>& schools);

private:
    QStringList schools(bool excludedOnes);

    Database& db_;
    clsGlobalParam& param_;
};
