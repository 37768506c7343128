#include "data/clsTableCols.h"
#include "screens/coe_cc_se/AttCoeCHCcSeScreen.h"
#include "screens/coe_cc_se/AttCoeCcSeScreen.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

namespace {

// The tables hold their keys, the residence and its names, the page's columns
// line by line (elementary, then high school) and the row's key, in that order.
TEST(CoeCcSeDescriptions, BindTheirTablesColumnsInTheTablesOrder)
{
    TestProgram program(TestProgram::Data::SchemaOnly);
    const QStringList keys{"COUNTY_ID", "SCHOOL_DISTRICT_ID", "FISCAL_YEAR", "PERIOD_ID", "SCHOOL_ID",
                           "RES_COUNTY_ID", "RES_SCHOOL_DISTRICT_ID", "ResCountyName", "ResSchoolDistName"};
    for (const ScreenDescription* d : {&AttCoeCcSeScreen::description(), &AttCoeCHCcSeScreen::description()}) {
        SCOPED_TRACE(d->table.toStdString());
        QStringList expected = keys;
        for (const ScreenLine* l : d->pages.front().lines())
            for (const ScreenCell& c : l->cells)
                expected << c.column;
        expected << "CERT_KEY";
        EXPECT_EQ(clsTableCols::columnsOf(program.db(), d->table).toStringList(), expected);
        EXPECT_EQ(d->residenceNames, (QStringList{"ResCountyName", "ResSchoolDistName"}));
    }
}

} // namespace
