/*
 * Lays out a landscape grid with one row per district or school and one numbered column per
 * program. The table in columns() drives the heading numbers, the data boxes and the legend, so
 * its order decides which number a program gets. The constructor goes through that table once for
 * each of the three, and draws the vertical rules from a separate list of positions. The legend at
 * the end of the report explains the numbers, since the headings have no room for names.
 */
#include "printing/rptStatus.h"

#include <QStringList>

// Built on the first call and kept for the life of the program, so the returned reference stays
// valid. The number at the start of a legend is typed text, while the heading number is counted
// from the position; inserting or moving an entry means renumbering the legends by hand. Box names
// have to differ, but the data field may repeat: columns 3 and 4 both read field 25 and so show
// the same value.
const std::vector<rptStatus::Column>& rptStatus::columns()
{
    static const std::vector<Column> table = {
        {"Label22", 3442, "1  : Attendance School District", "txt21", "21"},
        {"Label23", 3963, "2  : Court-Ordered Voluntary Pupil Transfer", "txt22", "22"},
        {"Label24", 4594, "3. : Attendance Supplement SD", "txt23", "25"},
        {"Label25", 5170, "4  : Class Size Penalties SD", "txt24", "25"},
        {"Label26", 5812, "5  : New Necessary Small Continuation High School -ADA", "txt25", "110"},
        {"Label27", 6466, "6  : Necessary Small Elementary School - ADA", "txt26", "111"},
        {"Label28", 7042, "7  : Necessary Small High School - ADA", "txt27", "112"},
        {"Label29", 7618, "8  : Gifted and Talented Education", "txt28", "28"},
        {"Label30", 8194, "9  : High-Risk Youth Education and Public Safety Program", "txtHighRisk", "212"},
        {"Label31", 8770, "10 : Small High School ROC/P ADA/Service Allocation", "txtSmallRocp", "95"},
        {"Label32", 9346, "11 : Handicapped ROCP", "txtROCP", "27"},
        {"Label12", 10004, "12 : Attendance Charter School - Block Grant", "txt45", "21"},
        {"Label13", 10656, "13 : Attendance Charter School - Revenue Limit", "txt49", "21"},
        {"Label14", 11192, "14 : Attendance County Operated Charter Schools Program COE", "txtCOOPCHart", "21"},
        {"Label33", 11876, "15 : Attendance Charter School Block Grant COE", "txtBGCOE", "21"},
        {"Label34", 12528, "16 : Basic Aid Supplement Charter School", "txt50", "21"},
        {"Label35", 13064, "17 : Educationally Disadvantaged Pupil Data", "txt48", "21"},
        {"Label36", 13640, "18 : Attendance COE Charter School - Revenue Limit", "txtCOERL", "21"},
    };
    return table;
}

rptStatus::rptStatus() : Report(QStringLiteral("rptStatus"))
{
    setOrientation(QPageLayout::Landscape);
    setMargin(720);
    Caption = QStringLiteral("LEA Status Report");
    const auto courier = [](double size, bool bold) { return ReportFont{QStringLiteral("Courier New"), size, bold}; };
    // The left edge of the grid, the left edges of the 18 columns and the right edge, 20 positions
    // in all. The column positions repeat those in columns(), so moving a column means changing
    // both places, or its rule stays behind.
    const int ruleLefts[] = {130, 3442, 3963, 4594, 5170, 5812, 6466, 7042, 7618, 8194,
                             8770, 9346, 10004, 10656, 11192, 11876, 12528, 13064, 13640, 14315};

    addSection(ReportSection::Kind::ReportHeader, QStringLiteral("Section6"), 0);

    ReportSection& head = addSection(ReportSection::Kind::PageHeader, QStringLiteral("Section2"), 1326);
    head.addLabel(QStringLiteral("Label15"), {144, 0, 14175, 240}, QStringLiteral("LEA Programs Status - Attendance"), courier(9.75, true), Qt::AlignHCenter);
    head.addLabel(QStringLiteral("lblFiscalYear"), {12384, 288, 1860, 240}, QString(), courier(9, true), Qt::AlignRight);
    head.addLabel(QStringLiteral("lblCountyName"), {144, 576, 6042, 240}, QString(), courier(9, true));
    head.addLabel(QStringLiteral("lblperiod"), {12384, 576, 1860, 240}, QString(), courier(9, true), Qt::AlignRight);
    head.addLine(QStringLiteral("Shape3"), {144, 864, 14175, 30});
    head.addLine(QStringLiteral("Shape2"), {144, 1296, 14175, 30});
    int number = 1;
    // Counts up from 1 in table order, so the first entry, at 3442, is headed 1 and the last, at
    // 13640, is headed 18.
    for (const Column& c : columns())
        head.addLabel(QString::fromLatin1(c.numberLabel), {c.left, 1008, 450, 279}, QString::number(number++), courier(8.25, true), Qt::AlignHCenter);
    int rule = 0;
    for (int left : ruleLefts) {
        // Both lengths reach the horizontal rule at 1296 and stay inside the section height of
        // 1326: 864 + 440 = 1304 and 864 + 459 = 1323.
        const bool shorter = left == 3442 || left == 11876 || left == 13640;
        head.addLine(QStringLiteral("LineH%1").arg(++rule), {left, 864, 15, shorter ? 440 : 459});
    }

    addSection(ReportSection::Kind::GroupHeader, QStringLiteral("Section4"), 0);

    ReportSection& detail = addSection(ReportSection::Kind::Detail, QStringLiteral("Section1"), 444);
    detail.addField(QStringLiteral("Text1"), {144, 0, 3147, 180}, QStringLiteral("school_district_name"), courier(8.25, true));
    detail.addField(QStringLiteral("txtschool_name"), {170, 200, 3142, 240}, QStringLiteral("school_name"), courier(8.25, false));
    for (const Column& c : columns()) {
        // Moves the first box 14 to the right, nearly clear of the rule at 3442, which is 15 wide.
        // The box still ends at 3456 + 450 = 3906, before the next column at 3963, which is the
        // narrowest gap in the grid.
        const int left = c.left == 3442 ? 3456 : c.left;
        detail.addField(QString::fromLatin1(c.box), {left, 0, 450, 440}, QString::fromLatin1(c.field), courier(9, true), Qt::AlignHCenter);
    }
    detail.addLine(QStringLiteral("Line2"), {144, 425, 14175, 15});
    // Restarts the count for the detail rules. The prefix LineD keeps their names apart from the
    // LineH rules of the page header.
    rule = 0;
    // At 440 high in a section of 444, the rules of successive rows nearly touch and read as
    // continuous column borders.
    for (int left : ruleLefts)
        detail.addLine(QStringLiteral("LineD%1").arg(++rule), {left, 0, 15, 440});

    addSection(ReportSection::Kind::GroupFooter, QStringLiteral("Section5"), 60)
        .addLine(QStringLiteral("Line26"), {144, 0, 14175, 15});

    ReportSection& foot = addSection(ReportSection::Kind::PageFooter, QStringLiteral("Section3"), 960);
    foot.addLine(QStringLiteral("Shape1"), {144, 0, 14100, 30});
    foot.addLabel(QStringLiteral("Label18"), {144, 144, 5184, 240}, QStringLiteral("Veldrane"), courier(9, true));
    foot.addLabel(QStringLiteral("Label19"), {144, 432, 5184, 240}, QString(), courier(9, true));
    foot.addLabel(QStringLiteral("lblVersion"), {144, 720, 1440, 240}, QString(), courier(9, true));
    foot.addLabel(QStringLiteral("Label16"), {144, 720, 14100, 240}, QStringLiteral("Page %p of %P"), courier(9, true), Qt::AlignHCenter);
    foot.addLabel(QStringLiteral("Label17"), {11232, 720, 3000, 240}, QStringLiteral("%d  %T"), courier(9, true), Qt::AlignRight);

    QStringList first, second;
    // Splits the legend into two blocks: indexes 0 to 10 give programs 1 to 11 on the left, the
    // remaining seven, 12 to 18, go to the right. The limit is fixed, so added programs lengthen
    // the right block.
    for (size_t i = 0; i < columns().size(); ++i)
        (i < 11 ? first : second) << QString::fromLatin1(columns()[i].legend);
    ReportSection& legend = addSection(ReportSection::Kind::ReportFooter, QStringLiteral("Section7"), 3238);
    legend.addLine(QStringLiteral("Shape4"), {144, 144, 14100, 30});
    // The line breaks in the joined text put each program on a line of its own; wrapping takes
    // care of entries wider than the box. The box height of 2727 leaves about 247 for each of the
    // 11 entries, so a longer list needs a taller box and section.
    legend.addLabel(QStringLiteral("Label20"), {144, 288, 7056, 2727}, first.join(QStringLiteral("\r\n")), courier(9, false)).wordWrap = true;
    legend.addLabel(QStringLiteral("Label21"), {7344, 288, 6900, 2145}, second.join(QStringLiteral("\r\n")), courier(9, false)).wordWrap = true;
    legend.addLine(QStringLiteral("Shape5"), {144, 3076, 14100, 30});
}
