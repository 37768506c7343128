#pragma once

#include <QString>
#include <vector>

class Database;
struct LeaKey;

// The funding model of a district's necessary small schools: the rows of the
// elementary (BRL_SD_NSES_ADA, form 111) and high-school (BRL_SD_NSHS_ADA,
// form 112) tables, each funded as a necessary small school (FundingModel 0)
// or under the district's revenue limit (1).
namespace FundingModelStore {

// One row of one of the two tables, as the window lists it.
struct School {
    QString table;
    int schoolId = 0;
    QString text; // district code, school code as seven digits, name; school 2730133 with its type
};

// The period whose rows the window works on: the period in work, but at
// Annual a district without MigrantPopulation works on its P-2 rows.
int periodOf(Database& db, int year, int period, int district);

// The district's schools of the funding model (0 or 1), high-school rows first.
std::vector<School> schools(Database& db, const LeaKey& district, int model);

// Stores the lists in one transaction: each row whose item stands in the
// left list gets 0, in the right list 1; a row in neither keeps its value.
// Every row of the district and period gets its certification key afresh
// and forms 111 and 112 (of a table with rows) their certificate number in
// every status row of the district. Throws DbError; a failure changes nothing.
void save(Database& db, const LeaKey& district, const std::vector<School>& left, const std::vector<School>& right);

} // namespace FundingModelStore
