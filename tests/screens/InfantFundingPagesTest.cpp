/*
 * Compares the descriptions of the three infant funding tables with the database schema and with
 * the pages built from them. The first test needs the schema alone and matches column names; the
 * second builds a page for each table, walks its focus chain to get the Tab order, and shows ids
 * in the header to see which names are found. A column added to a table has to be described on a
 * page or listed as left out, or the first test fails.
 */
#include "data/Database.h"
#include "data/clsDataAccess.h"
#include "platform/NumericBox.h"
#include "screens/common/EntryPage.h"
#include "screens/common/IdNameHeader.h"
#include "screens/infant_funding/InfantFundingScreens.h"
#include "support/TestProgram.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {

std::vector<const ScreenDescription*> tables()
{
    return {&InfantFundingScreens::form(), &InfantFundingScreens::allocation(), &InfantFundingScreens::transfer()};
}

// The open boxes in the order Tab visits them from the page's entry stop.
QStringList visited(EntryPage& page)
{
    // Qt's focus chain is a ring, so the walk ends at the page's end stop; the null test guards
    // against a chain that breaks off.
    QStringList out;
    // Skips whatever else is in the chain. A widget counts when it is enabled, lies directly on
    // the surface and is the cell bound to the column named by its object name after the first
    // three characters.
    for (QWidget* w = page.entryStop()->nextInFocusChain(); w && w != page.endStop(); w = w->nextInFocusChain())
        if (w->isEnabled() && w->parent() == page.picChild() && page.boundCell(w->objectName().mid(3)) == w)
            out << w->objectName().mid(3);
    return out;
}

} // namespace

TEST(InfantFundingPages, EveryColumnOfTheThreeTablesIsDescribedOnce)
{
    TestProgram program(TestProgram::Data::SchemaOnly);
    // Keys, the certificate and the two stored names. They are in upper case because the column
    // names are raised before the comparison.
    const QStringList notOnPages{"COUNTY_ID", "SCHOOL_DISTRICT_ID", "FISCAL_YEAR", "PERIOD_ID", "SCHOOL_ID",
                                 "CERT_KEY", "SELPAAUNAME", "SELPADISTRICTNAME"};
    for (const ScreenDescription* d : tables()) {
        SCOPED_TRACE(d->table.toStdString());
        QStringList table;
        // SQLite's table function returns one row for each column of the table, with the name
        // selected as the sole value.
        Recordset columns = clsDataAccess::read(program.db(), "SELECT name FROM pragma_table_info('" + d->table + "')");
        columns.forEachRow([&](Recordset& r) {
            // The row keys of the description are left out as well, since they identify the row
            // and are not among its described columns.
            const QString name = r.value(0).toString();
            if (!notOnPages.contains(name.toUpper()) && !d->rowKeys.contains(name, Qt::CaseInsensitive))
                table << name;
        });
        // Both lists are sorted, as the order does not matter here, but duplicates stay in: a
        // column described twice fails just like a missing one.
        QStringList described = d->columns();
        described.sort(Qt::CaseInsensitive);
        table.sort(Qt::CaseInsensitive);
        EXPECT_EQ(described, table);
        EXPECT_EQ(d->formNo, 102);
    }
}

TEST(InfantFundingPages, TabVisitsTheOpenBoxesInTheDescribedOrder)
{
    TestProgram program;
    const ScreenDescription& form = InfantFundingScreens::form();
    EntryPage units(form.pages[0], form.grid);
    // The five boxes missing from this list are the disabled ones checked next; Tab passes over
    // them.
    EXPECT_EQ(visited(units), QStringList({"InSeSDC1", "InSeSDC2", "InNSeSDC1", "InNSeSDC2", "InOpRs", "InOpDIS",
                                           "InDTSCert", "InDTSClass", "InPmtType"}));
    for (const char* off : {"InAllocSDC1", "InAllocTotal", "InOpSDC1", "InOpSDC2", "InOpTotal"})
        EXPECT_FALSE(units.box(off)->isEnabled()) << off;
    // "#,##0.00; (#,##0.00)"
    units.setValue("InOpRs", -1234.5);
    // The second section of the format applies to negative numbers, and its leading space is part
    // of the text.
    EXPECT_EQ(units.box("InOpRs")->text(), " (1,234.50)");

    // The allocation page row by row, then the staff lines; its district header.
    const ScreenDescription& allocation = InfantFundingScreens::allocation();
    EntryPage districts(allocation.pages[0], allocation.grid);
    const QStringList order = visited(districts);
    // Asserted before the parts are compared: 24 allocation boxes and then 2 staff boxes.
    ASSERT_EQ(order.size(), 26);
    // The fifth name shows the change of row: four boxes for SDC1, then the first for SDC2.
    EXPECT_EQ(order.mid(0, 5), QStringList({"P1AllocSDC1Se", "P1AllocSDC1SeOp", "P2AllocSDC1Se", "P2AllocSDC1SeOp",
                                            "P1AllocSDC2Se"}));
    EXPECT_EQ(order.mid(24), QStringList({"InDTSCert", "InDTSClass"}));
    IdNameHeader* district = districts.identityHeader();
    ASSERT_TRUE(district);
    EXPECT_EQ(districts.findChild<QLabel*>("lblFieldsHH")->text(), "SELPA District");
    district->show("SelpaAUDist", "68841", 2003, 0);
    EXPECT_EQ(district->nameLabel("SelpaAUDist")->objectName(), "lblDistrictName");
    EXPECT_EQ(district->name("SelpaAUDist"), "Fennick Elementary");

    // The transfer page names its AU (SELPA rows only) and its district.
    const ScreenDescription& transfer = InfantFundingScreens::transfer();
    EntryPage transfers(transfer.pages[0], transfer.grid);
    IdNameHeader* ids = transfers.identityHeader();
    // The last argument is the school number of the row: 3601 finds the SELPA's row of this LEA,
    // where the district above was found with 0.
    ids->show("SelpaAU", "10363", 2003, 3601);
    EXPECT_EQ(ids->name("SelpaAU"), "Quillon County Office of Education");
    EXPECT_EQ(ids->idLabel("SelpaAU")->objectName(), "lblAUID");
    ids->show("SelpaAU", "68841", 2003, 0); // a district is no AU
    EXPECT_EQ(ids->name("SelpaAU"), "");
    EXPECT_EQ(visited(transfers), QStringList({"TrSDC1", "TrSDC2", "TrRs", "TrDIS"}));
}
