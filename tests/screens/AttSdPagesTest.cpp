/*
 * Checks the pages of the district attendance screen against the database table and the rules that
 * open or close boxes. Grade span, ROCP type and district go into a parameter object, SetLEAType
 * applies them to a page, and the enabled boxes are compared with the expected ones. The last
 * tests cover behaviour from EntryPage: which changes raise a signal, how values are shown, and
 * how focus scrolls the view.
 */
#include "app/clsGlobalParam.h"
#include "data/Database.h"

#include <sqlite3.h>
#include "platform/NumericBox.h"
#include "screens/QStringPrint.h"
#include "screens/ScreenChecks.h"
#include "screens/att_sd/AttSdScreen.h"
#include "screens/common/EntryPage.h"
#include "support/TestProgram.h"

#include <QCoreApplication>
#include <QScrollBar>

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// One page of the district attendance screen.
struct Page : EntryPage {
    // The index counts from 0, so the tests reach pages A to D as 0 to 3. An index outside the
    // list makes at() throw.
    explicit Page(int index) : EntryPage(AttSdScreen::description().pages.at(size_t(index)), AttSdScreen::description().grid) {}
};

clsGlobalParam span(int low, int high)
{
    clsGlobalParam p;
    p.GradeEditLow = low;
    p.GradeEditHigh = high;
    return p;
}

} // namespace

TEST(AttSdPages, EveryBoxBindsToAColumnOfTheTableAndEveryValueColumnHasABox)
{
    TestProgram program(TestProgram::Data::SchemaOnly);
    QStringList columns = AttSdScreen::description().columns();
    EXPECT_EQ(columns.size(), 84);
    // removeDuplicates() returns how many entries it removed, so 0 means that no column is bound
    // twice.
    EXPECT_EQ(columns.removeDuplicates(), 0);
    QStringList tableColumns;
    Statement st(program.db(), QStringLiteral("SELECT name FROM pragma_table_info('ATT_SD')"));
    while (st.step())
        tableColumns << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st.handle(), 0)));
    const QStringList keys{"FISCAL_YEAR", "PERIOD_ID", "COUNTY_ID", "SCHOOL_DISTRICT_ID", "SCHOOL_ID"};
    EXPECT_EQ(tableColumns.mid(0, 5), keys);
    // Order counts as well as names: after the five key columns, the next 84 table columns must
    // match the screen's columns one by one.
    EXPECT_EQ(tableColumns.mid(5, 84), columns);
    EXPECT_EQ(tableColumns.last(), "CERT_KEY");
}

TEST(AttSdPages, PageAOpensBoxesByGradeSpan)
{
    struct Case {
        int low, high;
        int open;
        QStringList mustOpen, mustStayClosed;
    };
    // The counts fit together: span 0 to 8 opens 15 boxes, 9 to 12 opens 13, and 0 to 12 opens 15
    // + 13 = 28. Ending at grade 5 or 6 gives the same 14. A low grade above the high one, as in 5
    // to 4, opens nothing.
    const Case cases[] = {
        {0, 12, 28, {"ELEM_REGSCHL_KINDER", "HIGH_REGSCHL_GRADE9TO12"}, {"ELEM_REGSCHL_CONT", "HIGH_REGSCHL_KINDER"}},
        {0, 8, 15, {"ELEM_REGSCHL_GRADE7TO8", "ExtSpEdSNF56836Elem"}, {"HIGH_REGSCHL_OPP", "ELEM_REGSCHL_GRADE9TO12"}},
        {9, 12, 13, {"HIGH_REGSCHL_CONT", "SpEdSNF56836High"}, {"ELEM_REGSCHL_OPP"}},
        {0, 6, 14, {"ELEM_REGSCHL_GRADE4TO6"}, {"ELEM_REGSCHL_GRADE7TO8"}},
        {0, 5, 14, {"ELEM_REGSCHL_GRADE4TO6"}, {"ELEM_REGSCHL_GRADE7TO8"}},
        {7, 12, 25, {"ELEM_REGSCHL_GRADE7TO8", "HIGH_EXT_YEAR_NONPUB_56836"}, {"ELEM_REGSCHL_GRADE4TO6"}},
        {5, 4, 0, {}, {"ELEM_REGSCHL_KINDER"}},
    };
    Page page(0);
    const QString tipBefore = page.box("HIGH_SP_EDU_NONPUB_56836")->toolTip();
    for (const Case& c : cases) {
        clsGlobalParam p = span(c.low, c.high);
        page.SetLEAType(p);
        // The second call with the same span must change nothing. One page also serves the whole
        // table, so boxes opened by an earlier case have to close again.
        page.SetLEAType(p);
        const QStringList open = enabledBoxes(page);
        EXPECT_EQ(open.size(), c.open) << c.low << "-" << c.high;
        for (const QString& name : c.mustOpen)
            EXPECT_TRUE(open.contains(name)) << name;
        for (const QString& name : c.mustStayClosed)
            EXPECT_FALSE(open.contains(name)) << name;
    }
    // The tooltip must read the same after the repeated calls, so applying the rules may not add
    // to it or rewrite it.
    EXPECT_EQ(page.box("HIGH_SP_EDU_NONPUB_56836")->toolTip(), tipBefore);
    EXPECT_EQ(tipBefore, "Special Ed - Nonpublic, Nonsectarian Schools [E.C. 56836.16]");
    EXPECT_EQ(page.box("ELEM_REGSCHL_KINDER")->toolTip(), "Kindergarten:");
}

TEST(AttSdPages, PageCOpensHoursByGradeSpanAndNeverTheTotalsOrLinesSixAndSeven)
{
    struct Case {
        int low, high;
        QStringList open;
    };
    // Whole lists are compared, so an extra open box or a different order fails too. In the full
    // span the high school side has no box for grades 2 to 6.
    const Case cases[] = {
        {0, 1, {"ELEM_SUMMERSCHL_GRADEK12_CORE"}},
        {7, 8, {"ELEM_SUMMERSCHL_GRADEK12_CORE", "ELEM_SUMMERSCHL_GRADE7TO12", "ELEM_SUMMERSCHL_RISK_7TO9"}},
        {10, 12, {"HIGH_SUMMERSCHL_GRADEK12_CORE", "HIGH_SUMMERSCHL_GRADE7TO12"}},
        {0, 12,
         {"ELEM_SUMMERSCHL_GRADEK12_CORE", "ELEM_SUMMERSCHL_GRADE7TO12", "ELEM_SUMMERSCHL_RISK_7TO9",
          "ELEM_SUMMERSCHL_RISK_2TO6", "ELEM_SUMMERSCHL_STAR_2TO6", "HIGH_SUMMERSCHL_GRADEK12_CORE",
          "HIGH_SUMMERSCHL_GRADE7TO12", "HIGH_SUMMERSCHL_RISK_7TO9"}},
    };
    Page page(2);
    // This box is closed before any span has been applied.
    EXPECT_FALSE(page.box("ELEM_SUMMERSCHL_INT_K4")->isEnabled());
    for (const Case& c : cases) {
        clsGlobalParam p = span(c.low, c.high);
        page.SetLEAType(p);
        EXPECT_EQ(enabledBoxes(page), c.open) << c.low << "-" << c.high;
    }
    // The total is closed to the user but still takes a value from code and shows it with a
    // thousands separator.
    page.box("HIGH_SUMMERSCHL_HR_TOT")->setValue(1234);
    EXPECT_EQ(page.box("HIGH_SUMMERSCHL_HR_TOT")->text(), "1,234");
}

TEST(AttSdPages, PagesBAndDCloseBoxesByRocpTypeAdultEducationAndApprenticeProgram)
{
    TestProgram program;
    struct Case {
        int district;
        int rocpType;
        QStringList openB;
        bool jobwellOpen;
        bool apprenticeOpen;
    };
    // Tamsin Valley runs an apprentice program; Harlow Union takes part in county adult education.
    const Case cases[] = {
        {69005, 0,
         {"HIGH_REG_OCCU_ADA", "HIGH_ADULT_EDU_CONCURR", "HIGH_ADULT_EDU_NOT_CONCURR",
          "HIGH_ADULT_STU_18TH_FULL_STUDY", "HIGH_ADULT_EDU_CORRECTIONAL"},
         true, true},
        {69005, 5,
         {"HIGH_ADULT_EDU_CONCURR", "HIGH_ADULT_EDU_NOT_CONCURR", "HIGH_ADULT_STU_18TH_FULL_STUDY",
          "HIGH_ADULT_EDU_CORRECTIONAL"},
         false, true},
        {68858, 1, {"HIGH_ADULT_EDU_CORRECTIONAL"}, false, false},
        {68858, 2, {"HIGH_REG_OCCU_ADA", "HIGH_ADULT_EDU_CORRECTIONAL"}, true, false},
    };
    Page pageB(1);
    Page pageD(3);
    for (const Case& c : cases) {
        // The rules read the screen's copy of the parameters.
        clsGlobalParam p = span(0, 12);
        p.CountyID = 41;
        p.DistrictID = c.district;
        p.RocpType = c.rocpType;
        pageB.SetLEAType(p);
        pageD.SetLEAType(p);
        EXPECT_EQ(enabledBoxes(pageB), c.openB) << c.district << " type " << c.rocpType;
        EXPECT_EQ(pageD.box("HIGH_ADA_JOBWELL1")->isEnabled(), c.jobwellOpen);
        EXPECT_TRUE(pageD.box("HIGH_ADA_JOBWELL2")->isEnabled());
        EXPECT_EQ(pageD.box("HIGH_APPRENTICE_HR")->isEnabled(), c.apprenticeOpen);
        EXPECT_FALSE(pageD.box("ELEM_APPRENTICE_HR")->isEnabled());
    }
    // A span that ends at grade 8 closes the whole of page B, since its boxes belong to high
    // school grades.
    clsGlobalParam elementary = span(0, 8);
    pageB.SetLEAType(elementary);
    EXPECT_TRUE(enabledBoxes(pageB).isEmpty());
    pageD.box("HIGH_APPRENTICE_HR")->setValue(-1234);
    EXPECT_EQ(pageD.box("HIGH_APPRENTICE_HR")->text(), "(1,234)");
}

TEST(EntryPage, ALetRaisesNoChangeButAUserEditDoes)
{
    Page page(0);
    int changed = 0;
    QObject::connect(&page, &EntryPage::PropChanged, [&changed] { ++changed; });
    page.setValue("ELEM_REGSCHL_KINDER", 12.5);
    EXPECT_EQ(changed, 0);
    EXPECT_DOUBLE_EQ(page.value("ELEM_REGSCHL_KINDER"), 12.5);
    // A guard that is set by a write from code and cleared by the text change would stay set here,
    // because the text does not change. It would then swallow the edit below and leave the counter
    // at 0.
    page.setValue("ELEM_REGSCHL_KINDER", 12.5); // the same value: the next edit must still count
    // Setting the box directly, past the page's own setValue, plays the part of the user's edit.
    page.box("ELEM_REGSCHL_KINDER")->setValue(13);
    EXPECT_EQ(changed, 1);
    // A value written by code whose text differs only in form ("4" while
    // editing against "4.00") is no edit either.
    NumericBox* box = page.box("ELEM_REGSCHL_GRADE4TO6");
    page.setValue("ELEM_REGSCHL_GRADE4TO6", 4);
    box->setFocus();
    page.setValue("ELEM_REGSCHL_GRADE4TO6", 4);
    page.setValue("ELEM_REGSCHL_GRADE4TO6", 4.0);
    EXPECT_EQ(changed, 1);
    page.setValue("ELEM_REGSCHL_GRADE1TO3", -1.5);
    // Parentheses are display only: the box shows "(1.50)" while value() still gives -1.5.
    EXPECT_EQ(page.box("ELEM_REGSCHL_GRADE1TO3")->text(), "(1.50)");
    EXPECT_DOUBLE_EQ(page.value("ELEM_REGSCHL_GRADE1TO3"), -1.5);
}

TEST(EntryPage, FocusOnABoxBelowTheViewScrollsOneViewportDown)
{
    Page page(0);
    // The window is much shorter than the page, so the last box lies below the visible part.
    page.resize(700, 300);
    page.show();
    NumericBox* last = page.box("HIGH_EXT_YEAR_NONPUB_56836");
    last->setFocus();
    // The scrolling is checked after pending events have run, since showing, focusing and resizing
    // may post work to the loop.
    QCoreApplication::processEvents();
    const int viewport = page.picParent()->height();
    // The inner widget moves up by one viewport height, and the scroll bar must hold the same
    // distance as a positive value.
    EXPECT_EQ(page.picChild()->y(), -viewport);
    EXPECT_EQ(page.VScroll1()->value(), viewport);
    // Only the width changes here, and the vertical position must survive the new layout.
    page.resize(690, 300);
    QCoreApplication::processEvents();
    EXPECT_EQ(page.picChild()->x(), 0);
    EXPECT_EQ(page.picChild()->y(), -viewport);
}
