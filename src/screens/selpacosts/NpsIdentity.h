#pragma once

#include <QString>
#include <vector>

class Database;
struct LeaKey;

// A nonpublic school or agency, or a licensed children's institution, as a
// row keeps it: name, address, city, state, zip code, certification code or
// licence number, and the user-added mark (-1 for one the user typed, 0 for
// one taken from the stored rows).
struct NpsIdentity {
    QString name;
    QString address;
    QString city;
    QString state;
    QString zip;
    QString code;
    int userAdded = 0;

    friend bool operator==(const NpsIdentity&, const NpsIdentity&) = default;

    // The schools (type 0) or agencies (type 1) of the LEA's stored rows, each
    // once by name and code: schools from the cost pool and the NPS
    // estimates, agencies from the NPA estimates.
    static std::vector<NpsIdentity> stored(Database& db, const LeaKey& key, int type = 0);
    // The institutions of the LEA's stored estimate rows, each once by name and licence.
    static std::vector<NpsIdentity> storedLcis(Database& db, const LeaKey& key);
};
