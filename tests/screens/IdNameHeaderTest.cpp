/*
 * Shows ids and names of LEAs in a header of several lines and checks both against the demo data.
 * Each line has a key, an id label, a name label and the LEA types it accepts; the header looks up
 * the name for the id, the types and the year, and leaves it empty when no row fits. One test
 * feeds lines one at a time as text, the other feeds all of them through a lookup function, as a
 * form does with its current row.
 */
#include "screens/common/IdNameHeader.h"

#include "support/TestProgram.h"

#include <QLabel>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// The number after the types is the width to which an id is padded with zeros: with 2, "5" is
// shown as "05".
IdNameLine line(const char* key, const char* id, const char* name, std::initializer_list<int> types, int digits,
                bool school = false, const char* schoolKey = "")
{
    IdNameLine l = IdNameLine::of(key, key, QStringLiteral("lblFieldsHH"), id, name, 0, types, digits, schoolKey);
    l.school = school;
    return l;
}

// Four lines that differ in what they accept: one type, two types, a school, and a district that
// needs a second key, SELPA_SCHOOL, to find its row.
IdNamePlace place()
{
    IdNamePlace p;
    p.lines = {line("ROP", "lblROP", "lblROPName", {6}, 2), line("ROP_DISTRICT", "lblSD", "lblSDName", {3, 2}, 0),
               line("SCHOOL_ID", "lblSchool", "lblSchoolName", {4}, 2, true),
               line("SELPA_DISTRICT", "lblDistrictId", "lblDistrictName", {3, 2, 5}, 0, false, "SELPA_SCHOOL")};
    return p;
}

} // namespace

TEST(IdNameHeader, ShowsTheIdAndTheNameOfAnOpenLeaOfTheLinesTypesInTheYearInWork)
{
    TestProgram program;
    QWidget surface;
    // The surface is declared first, so it is destroyed after the header that puts its labels on
    // it.
    IdNameHeader header(&surface, place());
    struct Case {
        const char* key;
        const char* text;
        int year;
        const char* id;
        const char* name;
    } cases[] = {
        {"ROP", "41772", 2003, "41772", "Harlow Basin ROP"},
        {"ROP", "5", 2003, "05", ""},                       // padded, no such ROC/P
        {"ROP", "68858", 2003, "68858", ""},                // a district is no ROC/P
        {"ROP_DISTRICT", "68858", 2003, "68858", "Harlow Union High"},
        {"ROP_DISTRICT", "10413", 2003, "10413", "Marrow County Office of Education"},
        {"ROP_DISTRICT", "41772", 2003, "41772", ""},       // a ROC/P is no district
        {"ROP_DISTRICT", "68940", 2003, "68940", ""},       // closed
        {"ROP_DISTRICT", "68924", 2003, "68924", ""},       // open only the year before
        {"ROP_DISTRICT", "68924", 2002, "68924", "Wicker Flats Elementary"},
        {"SCHOOL_ID", "4130017", 2003, "4130017", "Harlow High"},
        {"SCHOOL_ID", "6110043", 2003, "6110043", ""},      // a charter school
        {"SCHOOL_ID", "6099035", 2003, "6099035", ""},      // closed
        {"SCHOOL_ID", "", 2003, "", ""},
        {"SCHOOL_ID", "  ", 2003, "", ""},
        {"ROP", "41772 OR 1=1", 2003, "", ""},              // not a whole number
        {"ROP_DISTRICT", "x", 2003, "", ""},
    };
    // An id without a name still shows as typed, while blank text and text that is no whole number
    // leave the id empty as well.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.text);
        header.show("ROP", "41772", 2003); // a name that must not outlive its id
        header.show("ROP_DISTRICT", "68858", 2003);
        header.show("SCHOOL_ID", "4130017", 2003);
        // The line under test was filled just before, so an empty name expected here proves that
        // the old one was cleared.
        header.show(c.key, c.text, c.year);
        EXPECT_EQ(header.id(c.key), c.id);
        EXPECT_EQ(header.idLabel(c.key)->text(), c.id);
        EXPECT_EQ(header.name(c.key), c.name);
    }
}

TEST(IdNameHeader, ALineWithASchoolKeyFindsTheDistrictLevelRowAtThatSchool)
{
    TestProgram program;
    QWidget surface;
    IdNameHeader header(&surface, place());
    // The same district number stands in two lines; SELPA_SCHOOL 4102 makes the last one look for
    // the row at that school instead of the plain district row.
    const QHash<QString, QVariant> row{{"ROP", 41772}, {"ROP_DISTRICT", 10413}, {"SCHOOL_ID", 4130017},
                                       {"SELPA_DISTRICT", 10413}, {"SELPA_SCHOOL", 4102}};
    // The hash has upper case keys, so the requested key is raised first and its case does not
    // matter.
    header.show([&row](const QString& key) { return row.value(key.toUpper()); }, 2003);
    EXPECT_EQ(header.name("ROP"), "Harlow Basin ROP");
    EXPECT_EQ(header.name("ROP_DISTRICT"), "Marrow County Office of Education");
    EXPECT_EQ(header.name("SCHOOL_ID"), "Harlow High");
    EXPECT_EQ(header.name("SELPA_DISTRICT"), "Marrow County Office of Education");
    EXPECT_EQ(surface.findChild<QLabel*>("lblSchoolName")->text(), "Harlow High");

    // Each key but SELPA_DISTRICT answers 4101, SELPA_SCHOOL included; district and school have to
    // match in one row, so no name is found.
    header.show([](const QString& key) { return key == "SELPA_DISTRICT" ? QVariant(10413) : QVariant(4101); }, 2003);
    EXPECT_EQ(header.name("SELPA_DISTRICT"), ""); // the SELPA at 4101 belongs to another district

    header.show([](const QString&) { return QVariant(); }, 2003); // no row: every line empty
    for (const char* key : {"ROP", "ROP_DISTRICT", "SCHOOL_ID", "SELPA_DISTRICT"}) {
        EXPECT_EQ(header.id(key), "");
        EXPECT_EQ(header.name(key), "");
    }
    // An unknown key gives an empty id rather than a failure.
    EXPECT_EQ(header.id("NO_SUCH_KEY"), "");
}
