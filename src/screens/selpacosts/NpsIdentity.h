#pragma once

#include <QString>
#include <vector>

class Database;
struct LeaKey;

// The nonpublic school of a cost pool claim as its row keeps it: name,
// address, city, state, zip code, certification code and the user-added mark
// (-1 for one the user typed, 0 for one taken from the stored rows).
struct NpsIdentity {
    QString name;
    QString address;
    QString city;
    QString state;
    QString zip;
    QString code;
    int userAdded = 0;

    friend bool operator==(const NpsIdentity&, const NpsIdentity&) = default;

    // The schools of the LEA's stored cost pool and estimate rows, each once, by name.
    static std::vector<NpsIdentity> stored(Database& db, const LeaKey& key);
};
