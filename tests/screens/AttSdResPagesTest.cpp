/*
 * Checks the descriptions of the two residence attendance screens against the database schema, and
 * the entry pages built from them against grade spans and residences. The pages are driven
 * directly, with no window around them: a span decides which boxes open, and a residence fills the
 * header from stored names. The residence keys are shared state outside the pages, so what one
 * page was shown is still there for the next page that asks.
 */
#include "app/clsGlobalParam.h"
#include "data/Database.h"
#include "platform/NumericBox.h"
#include "screens/QStringPrint.h"
#include "screens/ScreenChecks.h"
#include "screens/att_sd_res/AttSdResScreens.h"
#include "screens/common/EntryPage.h"
#include "screens/common/ResidenceHeader.h"
#include "screens/common/ResidenceKeys.h"
#include "support/TestProgram.h"

#include <QLabel>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

QStringList valueColumns(Database& db, const QString& table)
{
    QStringList columns;
    // The table name goes into the SQL text by arg. Of 58 columns, nine are dropped at the front
    // and one at the end, which leaves 48.
    Statement st(db, QStringLiteral("SELECT name FROM pragma_table_info('%1')").arg(table));
    while (st.step())
        columns << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st.handle(), 0)));
    return columns.mid(9, columns.size() - 10); // past the keys and names, before CERT_KEY
}

} // namespace

TEST(AttSdResPages, EveryValueColumnHasOneBoxInTheTablesOrder)
{
    TestProgram program(TestProgram::Data::SchemaOnly);
    for (const ScreenDescription* d : {&AttSdResScreens::basicAid(), &AttSdResScreens::supplement()}) {
        QStringList boxes = d->columns();
        EXPECT_EQ(boxes.removeDuplicates(), 0);
        QStringList table = valueColumns(program.db(), d->table);
        ASSERT_EQ(table.size(), 48) << d->table;
        // The table lists a line's elementary and high school columns together; the pages list column by column.
        QStringList byLine;
        // Walking line by line puts each line's cells side by side, which turns the pages' order
        // into the table's order; the comparison then fails on a missing, extra or misplaced box.
        for (const ScreenPage& p : d->pages)
            for (const ScreenLine* l : p.lines())
                for (const ScreenCell& c : l->cells)
                    byLine << c.column;
        EXPECT_EQ(byLine, table) << d->table;
    }
}

TEST(AttSdResPages, GradeSpansOpenTheBoxesOfAllFourPages)
{
    TestProgram program(TestProgram::Data::SchemaOnly);
    struct Case {
        int low, high;
        int page1, page2; // enabled boxes on each page
        const char* opened; // a box that opens
    };
    // The counts add up: on page 1, 0 to 8 opens 15 boxes, 9 to 12 opens 13 and 0 to 12 opens 28.
    // A span whose low grade is above its high grade, such as 5 to 3, opens none, so it names no
    // box.
    const Case cases[] = {
        {0, 8, 15, 1, "ELEM_GRADE1TO12_CUM_ADA"},
        {9, 12, 13, 6, "HIGH_REG_OCCU_ADA"},
        {0, 12, 28, 7, "HIGH_SP_EDU_COMM"},
        {2, 2, 12, 1, "ELEM_REGSCHL_GRADE1TO3"},
        {5, 3, 0, 0, nullptr},
    };
    for (const ScreenDescription* d : {&AttSdResScreens::basicAid(), &AttSdResScreens::supplement()}) {
        // The same two pages serve every case, so SetLEAType must also close what the span before
        // it opened: after 0 to 12, the span 2 to 2 has to bring page 1 from 28 open boxes down to
        // 12.
        EntryPage page1(d->pages[0], d->grid);
        EntryPage page2(d->pages[1], d->grid);
        for (const Case& c : cases) {
            clsGlobalParam p;
            p.GradeEditLow = c.low;
            p.GradeEditHigh = c.high;
            page1.SetLEAType(p);
            page2.SetLEAType(p);
            const QStringList open = enabledBoxes(page1) + enabledBoxes(page2);
            EXPECT_EQ(enabledBoxes(page1).size(), c.page1) << d->table << " " << c.low << "-" << c.high;
            EXPECT_EQ(enabledBoxes(page2).size(), c.page2) << d->table << " " << c.low << "-" << c.high;
            if (c.opened) {
                EXPECT_TRUE(open.contains(c.opened)) << c.opened;
            }
            // These stay closed under each span in the list, 0 to 12 included.
            for (const char* closed : {"ELEM_REGSCHL_GRADE9TO12", "HIGH_REGSCHL_KINDER", "ELEM_ADA_TOT", "HIGH_ADA_TOT",
                                       "ELEM_REG_OCCU_ADA"})
                EXPECT_FALSE(open.contains(closed)) << closed;
        }
    }
}

TEST(AttSdResPages, TheResidenceHeaderShowsNumbersAndNamesOfTheYearsOpenLeas)
{
    TestProgram program;
    const ScreenDescription& d = AttSdResScreens::supplement();
    EntryPage page(d.pages[0], d.grid);
    ResidenceHeader* header = page.residenceHeader();
    ASSERT_TRUE(header);
    page.showResidence("41", "68841", 2003);
    EXPECT_EQ(header->countyNumber()->text(), "41");
    EXPECT_EQ(header->countyName()->text(), "Marrow County");
    EXPECT_EQ(header->districtName()->text(), "Fennick Elementary");
    EXPECT_EQ(page.RES_COUNTY_ID(), "41");

    page.showResidence("7", "68841", 2003); // an unknown county: its number, no names
    EXPECT_EQ(header->countyNumber()->text(), "07");
    EXPECT_EQ(header->countyName()->text(), "");
    EXPECT_EQ(header->districtName()->text(), "");

    page.showResidence("41", "68841", 1999); // names come from the year in work only
    EXPECT_EQ(header->districtName()->text(), "");

    page.showResidence("", "", 2003); // no row: empty lines, the keys kept
    EXPECT_EQ(header->countyNumber()->text(), "");
    EXPECT_EQ(header->districtNumber()->text(), "");
    EXPECT_EQ(header->districtName()->text(), "");
    EXPECT_EQ(residenceKeys().district, 68841);
    page.showResidence("41 OR 1=1", "x", 2003); // not a whole number: shown as none
    EXPECT_EQ(header->countyNumber()->text(), "");
    EXPECT_EQ(residenceKeys().county, 41);

    // The second page has no header and was given no residence; its 68841 comes from the shared
    // keys, which the empty and the unreadable residence above did not overwrite.
    EntryPage second(d.pages[1], d.grid);
    EXPECT_FALSE(second.residenceHeader());
    EXPECT_EQ(second.RES_SCHOOL_DISTRICT_ID(), "68841");
}
