#pragma once

#include <QString>

class Database;
class clsGlobalParam;

// What Check/Save of the basic aid supplement asks before its edit check: the
// school's charter block grant (form 45) has rows and has passed its own edit
// check since its last change. A unified district's school needs its
// non-resident rows (type 11), any other its NPS/LCI rows (type 1).
class BlockGrantPrerequisite {
public:
    // The message that refuses the edit check, or empty when it may run.
    static QString refusal(const clsGlobalParam& screen, Database& db);
    // Users of these districts skip the test: the setting
    // "BasicAidCheckExemptDistricts", district ids separated by commas ("67041"
    // when it is not set).
    static bool exempt(int logonDistrict);
};
