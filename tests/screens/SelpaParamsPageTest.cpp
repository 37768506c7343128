/*
 * Checks the SELPA parameters page at two levels: the ScreenPage line table and the EntryPage
 * widgets built from it. Values go in through setValue and are read back as the text of the boxes.
 * The list from SelpaParamsRows::parameters() ties the line table, the database columns and the
 * focus walk together, so a parameter added or moved in one has to change in the others too.
 */
#include "data/Database.h"
#include "data/clsTableCols.h"
#include "platform/NumericBox.h"
#include "screens/common/EntryPage.h"
#include "screens/selpaparams/SelpaParamsRows.h"
#include "screens/selpaparams/SelpaParamsScreen.h"
#include "support/TestProgram.h"
#include "support/TypedKeys.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

// The SELPA parameters page built from its line table: captions, line codes,
// number formats, the "$" of the dollar lines and the focus order.
namespace {

// What one line must look like: the number put into both of its boxes, the text they then show,
// and whether a dollar sign belongs to it. The shown text of a negative includes a leading space,
// as in " (5.00)" for -5.
struct LineCase {
    const char* code;
    const char* caption;
    const char* column;
    double value;
    const char* shown;
    bool dollar;
};

// One line of each format, a negative, and the lines whose tool tip is not the caption.
const LineCase kLines[] = {
    {"A-1", "Special Day Class (SDC) (1 Aide) Instructional Personnel Service Units (IPSUs)", "InAllocSDC1", -5,
     " (5.00)", false},
    {"A-4", "Designated Instruction & Services (DIS) IPSUs", "InAllocDIS", 1234.5, "1,234.50", false},
    {"A-5", "Total IPSUs", "InAllocTotal", 100, "100.00", false},
    {"A-6", "Infant Support Services Ratio (SSR)", "SSR", 0.5, "0.5000", false},
    {"A-9", "Prior Year SDC Base Rate", "SDCrate", 2000, "2,000.00", true},
    {"A-14", "Prior Prior Year SELPA total ADA", "TotalADA", 12.345, "12.35", false},
    {"A-15", "Statewide Target Rate (STR)", "Str", 0.123456789, "0.123456789", true},
    {"A-16", "SELPA Incidence Multiplier (IM)", "IncidenceMultiplier", 1, "1.000000000", false},
    {"A-21", "SELPA Base Rate", "BaseRate", -1.5, " (1.5000000)", true},
    {"A-22", "PS/RS Rate", "PSRSRate", 2, "2.0000000", true},
    {"A-23", "Low Incidence Disabilities PY December Pupil Count", "LowIncidence", 12345, "12,345", false},
    {"A-26", "NPS Extraordinary Cost Pool Entitlement", "NPSECPEntitlement", 1, "1.00", true},
    {"A-27", "2001-02 Supplemental Equilization", "SuppEq200102", 1, "1.00", false},
    {"A-28", "Supplement Base Rate", "SupplementtoBaseRate", 0.1, "0.100000000", false},
};

// Searches the lines by code and returns null for an unknown one, which the loop over kLines
// asserts against before reading the line.
const ScreenLine* lineOf(const QString& code)
{
    for (const ScreenLine* l : SelpaParamsScreen::page().lines())
        if (l->code == code)
            return l;
    return nullptr;
}

using TypedKeys::key;

TEST(SelpaParamsPage, EachLineHasItsCaptionCodeFormatSignAndToolTip)
{
    const ScreenPage& p = SelpaParamsScreen::page();
    ASSERT_EQ(p.lines().size(), 28u);
    EntryPage page(p, SelpaParamsScreen::description().grid);
    for (const LineCase& c : kLines) {
        const ScreenLine* l = lineOf(c.code);
        ASSERT_TRUE(l) << c.code;
        EXPECT_EQ(l->caption, c.caption);
        EXPECT_EQ(l->signs.size(), c.dollar ? 1u : 0u) << c.code;
        // A parameter has two boxes, one named after its column and one with Actual appended, and
        // both must share format and tool tip.
        for (const QString& column : {QString(c.column), QString(c.column) + "Actual"}) {
            NumericBox* b = page.box(column);
            ASSERT_TRUE(b) << column.toStdString();
            // The text depends on the line's format: 12.345 rounds to 12.35 at two decimals, while
            // 12345 on a line without decimals reads 12,345.
            page.setValue(column, c.value);
            EXPECT_EQ(b->text(), c.shown) << column.toStdString();
            EXPECT_EQ(b->toolTip(), l->captionTip) << column.toStdString();
        }
    }
    // Every dollar line shows its "$" before the original value; A-26's stands a little further left.
    QStringList dollars;
    for (const ScreenLine* l : p.lines())
        if (!l->signs.empty())
            dollars << l->code;
    // kLines is a sample, so the whole list is compared here; a sign gained or lost on a line
    // outside the sample fails as well.
    EXPECT_EQ(dollars.join(' '), "A-9 A-10 A-11 A-12 A-15 A-17 A-18 A-19 A-20 A-21 A-22 A-24 A-25 A-26");
    EXPECT_EQ(lineOf("A-26")->signs.front().left, 6720);
    EXPECT_EQ(lineOf("A-25")->signs.front().left, 6750);
    EXPECT_EQ(lineOf("A-9")->captionTip, "Prior Year SDC Base Rate:");
    EXPECT_EQ(lineOf("A-22")->captionTip, "Prior Year PS/RS Rate");
    EXPECT_EQ(lineOf("A-14")->captionTip, "Prior Prior Year SELPA total ADA");
    // The header labels and the headings, with no tool tip.
    for (const char* name : {"lblCtyId", "lblCtyName", "lblDistId", "lblDistName", "lblSelpaCode"}) {
        const auto* label = page.findChild<QLabel*>(name);
        ASSERT_TRUE(label) << name;
        EXPECT_TRUE(label->toolTip().isEmpty()) << name;
    }
    QStringList headings;
    // Headings are found by name prefix and an empty tool tip, so one that gains a tool tip drops
    // out of the list and fails the loop below.
    for (const QLabel* label : page.findChildren<QLabel*>())
        if (label->objectName().startsWith("lblFieldsH") && label->toolTip().isEmpty())
            headings << label->text();
    for (const char* heading : {"Original Value", "New Value", "SELPA AB 602 Prior Year Values", "State Estimates",
                                "SELPA County", "SELPA AU / District", "SELPA Region"})
        EXPECT_TRUE(headings.contains(heading)) << heading;
}

TEST(SelpaParamsPage, TheLinesAreTheTablesParameterColumnsInOrder)
{
    TestProgram program(TestProgram::Data::SchemaOnly);
    QStringList columns;
    for (const ScreenLine* l : SelpaParamsScreen::page().lines())
        columns << l->cells.at(1).column;
    EXPECT_EQ(columns, SelpaParamsRows::parameters());
    // Eight other columns come before the parameters. From index 8 the names must match to the
    // end, so a column added after the last parameter fails too.
    const QStringList table = clsTableCols::columnsOf(program.db(), "LeaSelpaParams").toStringList();
    EXPECT_EQ(table.mid(8), columns);
}

TEST(SelpaParamsPage, EnterRunsThroughTheOpenNewValuesBetweenTheStops)
{
    const ScreenPage& p = SelpaParamsScreen::page();
    QWidget window;
    auto* page = new EntryPage(p, SelpaParamsScreen::description().grid, &window);
    window.resize(740, 520);
    page->setGeometry(0, 0, 740, 480);
    window.show();
    // QApplication::focusWidget() reports the focus of the active window, so the window is shown
    // and activated before keys are sent.
    QApplication::setActiveWindow(&window);
    int ends = 0;
    int enters = 0;
    QObject::connect(page, &EntryPage::OnReachEnd, [&] { ++ends; });
    QObject::connect(page, &EntryPage::OnEnter, [&] { ++enters; });
    page->setFocus();
    EXPECT_EQ(enters, 1);
    key(QApplication::focusWidget(), Qt::Key_Tab);
    QStringList visited;
    // The box is noted before Return leaves it, so the last one is recorded before OnReachEnd
    // fires. The walk has 27 stops, the 28 lines less InAllocTotal; the cap of 40 ends the loop if
    // the end is not reached.
    for (int i = 0; i < 40 && ends == 0; ++i) {
        QWidget* focus = QApplication::focusWidget();
        // Cutting three characters drops the widget name's prefix and leaves the column name.
        visited << focus->objectName().mid(3);
        key(focus, Qt::Key_Return);
    }
    EXPECT_EQ(ends, 1);
    QStringList open = SelpaParamsRows::parameters();
    // InAllocTotal is line A-5 and takes no focus, so Return goes from InAllocDIS on A-4 straight
    // to SSR on A-6.
    open.removeAll("InAllocTotal");
    EXPECT_EQ(visited, open);
    EXPECT_EQ(visited.indexOf("SSR"), visited.indexOf("InAllocDIS") + 1);
}

} // namespace
