#pragma once

#include <QSet>
#include <QString>
#include <utility>

class Database;
class clsGlobalParam;

// Which LEAs and forms a file may bring into the working database, by the
// logged-on user's group. The lists come from the working database's LEA list.
// A group that no rule covers has an empty scope.
class ImportScope {
public:
    // global: the logon identity (group, year, SELPA flag); window: the LEA in
    // work that the main window handed to the import window.
    static ImportScope forUser(Database& working, const clsGlobalParam& global, const clsGlobalParam& window);

    static constexpr int kAnyForm = -1;
    // True when a row of the LEA for the form lies in the scope; with kAnyForm,
    // when the LEA lies in the scope for some form.
    bool allows(int county, int district, int school, int formNo) const;

    // A district that fills basic aid supplements of its charter schools: the
    // county office's district, under which such files carry those rows.
    bool fillsCharters() const { return !filledCharters_.isEmpty(); }
    int countyOfficeDistrict() const { return countyOfficeDistrict_; }
    bool isFilledCharter(int school) const { return filledCharters_.contains(school); }
    int district() const { return district_; }

private:
    using Lea = std::pair<int, int>; // district, school
    int group_ = 0;
    bool selpaAu_ = false;
    int county_ = 0, district_ = 0, school_ = 0;
    QSet<Lea> codeList_;              // SELPA and SELPA administrative-unit districts
    bool auCounty_ = false;           // county office of an administrative-unit county
    QSet<int> otherAuDistricts_;      // the county's districts of another administrative unit
    QSet<int> counties_;              // counties a county office may bring in
    QSet<int> filledCharters_;        // charter schools whose supplement the district fills
    int countyOfficeDistrict_ = -1;
};
