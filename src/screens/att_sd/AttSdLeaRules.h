#pragma once

class Database;

// The LEA attributes that close boxes of the district attendance pages B and
// D beyond the grade span: the ROC/P type, adult-education participation
// through the county office, and an apprentice program.
class AttSdLeaRules {
public:
    // ROC/P types 1 and 5 close the ROC/P ADA line and the Jobwell line that counts it.
    static bool rocpClosesLines(int rocpType);
    // The district's open LEA row of the year has AdultEdCOEParticipation = -1.
    static bool adultEdParticipation(Database& db, int year, int county, int district);
    // The district's open school-district row of the year has ApprenticeProgram = -1.
    static bool apprenticeProgram(Database& db, int year, int county, int district);
};
