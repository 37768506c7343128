/*
 * Checks the rows that ContactsTable offers for logging on, by joining hand-made contacts with
 * hand-made LEA rows. listed() turns the Recordset into plain structs, so that a whole result,
 * order included, is compared in one step.
 */
#include "app/ContactsTable.h"
#include "data/Database.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

namespace {
struct ListedContact {
    QString contact;
    QString county; // empty for a county row without a name
    int countyId;
    // QString compares with case, so the expected rows also fix which spelling of a name is kept.
    bool operator==(const ListedContact&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print rows when a comparison
// fails.
void PrintTo(const ListedContact& c, std::ostream* os)
{
    *os << c.contact.toStdString() << " / " << c.county.toStdString() << " / " << c.countyId;
}

std::vector<ListedContact> listed(Database& db)
{
    Recordset rs = ContactsTable(db).logonList();
    std::vector<ListedContact> out;
    rs.forEachRow([&](Recordset& r) {
        out.push_back({r.value("CONTACT").toString(), r.value("COUNTY").toString(), r.value("COUNTY_ID").toInt()});
    });
    return out;
}
}

// County names as LEA rows carry them: one county under two names, names that
// differ only in case, rows without a name, and one name for two counties.
TEST(LogonList, OneRowPerContactAndCountyNameInNameOrder)
{
    TestProgram program(TestProgram::Data::SchemaOnly);
    Database& db = program.db();
    db.execute("INSERT INTO TKM_LEAS (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, COUNTY_NAME, LEA_TYPE) VALUES"
               " (2003, 41, 1, 0, 'Marrow County', 3), (2003, 41, 2, 0, 'MARROW COUNTY', 3),"
               " (2002, 41, 3, 0, 'Marrow Cnty', 3), (2003, 36, 4, 0, NULL, 3), (2003, 36, 5, 0, 'Quillon County', 3),"
               " (2003, 12, 7, 0, 'Marrow County', 3), (2003, 12, 8, 0, 'Alder County', 3),"
               " (2003, 50, 9, 0, NULL, 3), (2002, 50, 10, 0, NULL, 3), (2003, 7, 11, 0, 'Zed', 3)");
    // Groups 2 and 5, the null county and county 99, which has no LEA row, must drop out.
    db.execute("INSERT INTO CONTACTS (CONTACT, USER_GROUP, COUNTY_ID, SCHOOL_DISTRICT_ID) VALUES"
               " ('b', 3, 41, 1), ('a', 4, 36, 4), ('c', 3, 12, 7), ('d', 3, 50, 9), ('office', 2, 41, 1),"
               " ('no county', 3, NULL, 1), ('B', 3, 12, 8), ('unknown county', 3, 99, 1), ('h', 3, 7, 11),"
               " ('selpa', 5, 7, 11)");
    // For county 41 the two spellings that differ in case fold into one row, while Marrow Cnty
    // from 2002 stays separate, so b appears twice. County 36 has a null name beside Quillon
    // County, giving a two rows with the empty name first. The two unnamed rows of county 50 give
    // d just one.
    const std::vector<ListedContact> expected{
        {"a", "", 36},         {"a", "Quillon County", 36}, {"b", "Marrow Cnty", 41}, {"b", "Marrow County", 41},
        {"B", "Alder County", 12}, {"B", "Marrow County", 12}, {"c", "Alder County", 12}, {"c", "Marrow County", 12},
        {"d", "", 50},         {"h", "Zed", 7}};
    EXPECT_EQ(listed(db), expected);
}

TEST(LogonList, EmptyWithoutLeaRows)
{
    TestProgram program(TestProgram::Data::SchemaOnly);
    // Group 3 would qualify, but county 41 has no LEA row to join.
    program.db().execute("INSERT INTO CONTACTS (CONTACT, USER_GROUP, COUNTY_ID) VALUES ('a', 3, 41)");
    EXPECT_TRUE(listed(program.db()).empty());
}
