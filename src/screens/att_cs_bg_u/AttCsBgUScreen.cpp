/*
 * Builds the one static description of the block-grant screen: its four pages of lines, its row
 * keys and its row hooks. Small helpers make lines and headings, the page functions feed them from
 * tables, and description() joins the results. The record type links rows to pages: showing a row
 * stores it in charterState().gRecordType, and the page rules read it from there to list the boxes
 * to close. Tags, key order and page order therefore have to stay in step across these functions.
 */
#include "screens/att_cs_bg_u/AttCsBgUScreen.h"

#include "app/clsGlobalParam.h"
#include "editcheck/NewRecShared.h"
#include "screens/charter/CharterState.h"
#include "screens/charter/PriorPeriodPrerequisite.h"
#include "screens/common/CountyPageSetup.h"
#include "screens/common/ResidenceRows.h"

namespace {

using CountyPageSetup::page;

// openFor compares this tag exactly, so a box with any other tag is left out of the rule for
// resident and non-resident rows.
const QString kEntry = QStringLiteral("1");
// Being a different string from the entry tags, it keeps totals out of what openFor closes. The W
// in it is also what hoursPage looks for when it widens a cell.
const QString kTotal = QStringLiteral("W;disabled");

// A box given by its column name alone becomes an entry box through the default tag.
struct Box {
    const char* column;
    QString tag = kEntry;
};

// A line of one data box in the elementary (0) or high school (1) column.
ScreenLine line(const char* code, const QString& caption, int top, const std::vector<Box>& boxes,
                std::vector<int> columns, const QString& tip, int decimals = 2, int digits = 0)
{
    ScreenLine l;
    l.code = QString::fromLatin1(code);
    l.caption = caption;
    l.captionTip = tip;
    l.top = top;
    l.decimals = decimals;
    // Both cells exist even when only one gets a box. The other keeps an empty column, which is
    // how withUnused recognises it.
    l.cells.resize(2);
    for (size_t i = 0; i < boxes.size(); ++i) {
        // columns runs parallel to boxes, so it needs an entry for each box, either 0 or 1. Line
        // A-9 passes {1}: its box lands in the second cell and the first stays empty.
        ScreenCell& c = l.cells[size_t(columns[i])];
        c.column = QString::fromLatin1(boxes[i].column);
        c.tag = boxes[i].tag;
        c.toolTip = tip;
        c.digits = digits;
    }
    return l;
}

// The line's column without a box shows a grey 0 of this name, bound to nothing.
ScreenLine withUnused(ScreenLine l, const QString& name)
{
    // Only cells without a column are touched, so a line with boxes on both sides comes back
    // unchanged. It has to run after line() has filled in the columns.
    for (ScreenCell& c : l.cells)
        if (c.column.isEmpty()) {
            c.placeholder = name;
            c.tag = QStringLiteral("W");
        }
    return l;
}

// The defaults fit a one-line heading; longer texts pass a height of 480.
ScreenHeading heading(const QString& caption, int top, int height = 300, int width = 6000)
{
    ScreenHeading h;
    h.caption = caption;
    h.top = top;
    h.height = height;
    h.width = width;
    return h;
}

// Boxes tagged "1" are open on resident and non-resident rows, those tagged
// "2" on the hours-and-days row; a page closes them on other rows.
BoxRule openFor(QList<int> types, QString tag)
{
    // The rule runs long after openFor has returned, so the types and the tag are captured by
    // value.
    return [types = std::move(types), tag = std::move(tag)](const clsGlobalParam&, Database&) -> QStringList {
        const int type = charterState().gRecordType;
        // Type 0 closes nothing. For type 2, a rule made with {1, 11} lists the columns tagged
        // "1", while the rule made with {2} returns an empty list.
        if (type == 0 || types.contains(type))
            return {};
        QStringList closed;
        // This walks every page, so the rule of one page also lists equally tagged boxes on
        // another, as with the "1" boxes of the ADA and NPS/LCI pages. It must not run while
        // description() is still building its static, because this call would re-enter that
        // initialisation.
        for (const ScreenPage& p : AttCsBgUScreen::description().pages)
            for (const ScreenCell* c : p.cells())
                if (c->tag == tag)
                    closed << c->column;
        return closed;
    };
}

// Lines A-1 to A-40 come from four sections times ten spans, and the totals and enrollment lines
// are added by hand. Section index 2 with span index 8 gives n = 29: code A-29, column G9to123 in
// the second cell, and placeholder unused29 in the first.
ScreenPage adaPage()
{
    ScreenPage p = page("ctlATT_CS_BG_U_11", "ctlATT_CS_BG_U_1", "Elementary and High School", 51, 21000);
    p.titleTop = 660;
    p.rules = {openFor({1, 11}, kEntry)};
    const char* sectionHeadings[] = {
        "Regular Elementary and High School",
        "Extended Year Special Education Special Day Class (Divisor 175 Days)",
        "Extended Year Special Education, Nonpublic, Nonsectarian Schools [E.C. 56366 (a)(7)]  (Divisor 175 Days)",
        "Extended Year Special Education, Nonpublic, Nonsectarian Schools [E.C. 56836.16]  (Divisor 175 Days)"};
    const int headingTops[] = {420, 5160, 9840, 14520};
    // Indexed by n - 1, so the order must follow the line numbers. Steps within a section are 420,
    // except 540 between A-11 and A-12, so a plain formula would not reproduce them.
    const int tops[] = {960,   1380,  1800,  2220,  2640,  3060,  3480,  3900,  4320,  4740,
                        5520,  6060,  6480,  6900,  7320,  7740,  8160,  8580,  9000,  9420,
                        10320, 10740, 11160, 11580, 12000, 12420, 12840, 13260, 13680, 14100,
                        15120, 15540, 15960, 16380, 16800, 17220, 17640, 18060, 18480, 18900};
    struct Span {
        const char* base;
        const char* caption;
        int column;
    };
    // Each total is followed by its classroom-based line, which lets %1 be filled with the number
    // of the line just above: A-30 refers to A-29. Changing the order or count of spans shifts the
    // line numbers and breaks the match with tops.
    const Span spans[] = {{"Kinder", "Total Kindergarten ", 0}, {"ClassKinder", "Classroom-based ADA included in line A-%1", 0},
                          {"G1to3", "Total Grades 1 - 3 ", 0},  {"ClassG1to3", "Classroom-based ADA included in line A-%1", 0},
                          {"G4to6", "Total Grades 4 - 6 ", 0},  {"ClassG4to6", "Classroom-based ADA included in line A-%1", 0},
                          {"G7to8", "Total Grades 7 - 8 ", 0},  {"ClassG7to8", "Classroom-based ADA included in line A-%1", 0},
                          {"G9to12", "Total Grades 9 - 12 ", 1}, {"ClassG9to12", "Classroom-based ADA included in line A-%1", 1}};
    // Box holds a bare pointer, so the composed column name needs an owner while line() runs.
    // line() copies it into a QString, and the finished page does not depend on this vector.
    std::vector<QByteArray> names;
    names.reserve(40);
    for (int section = 0; section < 4; ++section) {
        const bool twoLines = section >= 2;
        p.items.push_back(heading(QString::fromLatin1(sectionHeadings[section]), headingTops[section], twoLines ? 480 : 300,
                                  twoLines ? 6600 : 6000));
        for (int i = 0; i < 10; ++i) {
            const int n = section * 10 + i + 1;
            QString caption = QString::fromLatin1(spans[i].caption);
            // QString::arg warns when the text has no place marker, so the total captions skip it.
            if (caption.contains(QLatin1String("%1")))
                caption = caption.arg(n - 1);
            // The wording of a few lines differs from the composed text: A-2 has a capital in
            // "Included", and A-22 and A-28 have two spaces after "Classroom-based". The caption
            // also serves as the tool tip, so both change together.
            if (n == 2)
                caption = QStringLiteral("Classroom-based ADA Included in line A-1");
            if (n == 22 || n == 28)
                caption.replace(QStringLiteral("Classroom-based "), QStringLiteral("Classroom-based  "));
            names.push_back(QByteArray(spans[i].base) + QByteArray::number(section + 1));
            const QString code = QStringLiteral("A-%1").arg(n);
            // The temporary from toLatin1() lives until the end of this whole statement, so its
            // pointer is valid while line() copies it.
            p.items.push_back(withUnused(line(code.toLatin1().constData(), caption, tops[n - 1],
                                              {{names.back().constData()}}, {spans[i].column}, caption),
                                         QStringLiteral("unused%1").arg(n)));
        }
    }
    p.items.push_back(line("A-41", QStringLiteral("ADA Totals"), 19560,
                           {{"RES_ELEM_ADA_TOT", kTotal}, {"RES_HIGH_ADA_TOT", kTotal}}, {0, 1},
                           QStringLiteral("ADA Totals")));
    p.items.push_back(line("A-42", QStringLiteral("Classroom-based ADA totals"), 20010,
                           {{"ClassTotElem", kTotal}, {"ClassTotHigh", kTotal}}, {0, 1},
                           QStringLiteral("Classroom-based ADA totals")));
    // Enrollment is a count of pupils, hence no decimals. Both boxes take the default entry tag,
    // so they open and close with the ADA boxes above.
    ScreenLine enroll =
        line("A-43", QStringLiteral("Grade 1-12 Cumulative Enrollment Related to the ADA Reported in Section A"), 20460,
             {{"RES_ELEM_GRADE1TO12_ENROLL"}, {"RES_HIGH_GRADE1TO12_ENROLL"}}, {0, 1},
             QStringLiteral("Grade 1-12 Cumulative Enrollment Related to the ADA Reported in Section A"), 0);
    enroll.captionHeight = 480;
    p.items.push_back(enroll);
    return p;
}

// Uses the same tag and record types as the ADA page, so both open and close together. The columns
// are listed in full because their names follow no single pattern, unlike the section columns of
// the ADA page.
ScreenPage npsPage()
{
    ScreenPage p = page("ctlAttCsBgU4", "ctlAttCsBgU4", "NPS/LCI ADA", 52, 5100);
    p.rules = {openFor({1, 11}, kEntry)};
    p.items.push_back(heading(QStringLiteral("Special Ed-Nonpublic, Nonsectarian Schools/Licensed Children's Institutions "
                                             "ADA per E.C. 56836.16 included in Section A"),
                              720, 480, 6735));
    struct Row {
        const char* column;
        const char* caption;
        int box;
    };
    const Row rows[] = {{"RES_ELEM_SP_ED_KINDER", "Kindergarten", 0},
                        {"ClassB2Elem", "Classroom-based ADA included in line B-1", 0},
                        {"RES_ELEM_SP_ED_56836_1TO3", "Grades 1 - 3", 0},
                        {"ClassB4Elem", "Classroom-based ADA included in line B-3", 0},
                        {"RES_ELEM_SP_ED_56836_4TO6", "Grades 4 - 6", 0},
                        {"ClassB6Elem", "Classroom-based ADA included in line B-5", 0},
                        {"RES_ELEM_SP_ED_56836_7TO8", "Grades 7 - 8", 0},
                        {"ClassB8Elem", "Classroom-based ADA included in line B-7", 0},
                        {"RES_HIGH_SP_ED_56836_9TO12", "Grades 9 - 12", 1},
                        {"ClassB10High", "Classroom-based ADA included in line B-9", 1}};
    // The row index sets both code and position: index 4 gives B-5 at 1320 + 1440 = 2760.
    for (int i = 0; i < 10; ++i) {
        const QString caption = QString::fromLatin1(rows[i].caption);
        const QString code = QStringLiteral("B-%1").arg(i + 1);
        // unused1 to unused8 beside the elementary lines, unused9 and unused110 beside the high-school ones.
        const QString unused = QStringLiteral("unused") + (i == 9 ? QStringLiteral("110") : QString::number(i + 1));
        p.items.push_back(withUnused(line(code.toLatin1().constData(), caption, 1320 + 360 * i, {{rows[i].column}},
                                          {rows[i].box}, caption + QLatin1Char(':')),
                                     unused));
    }
    return p;
}

// Entry boxes here carry the tag "2", so they are open on the hours-and-days row and closed on
// resident and non-resident rows.
ScreenPage hoursPage()
{
    ScreenPage p = page("ctlATT_CS_BG_U_22", "ctlATT_CS_BG_U_2", "Supplemental Instructional Hours", 62, 5700);
    p.titleTop = 1260;
    const QString two = QStringLiteral("2");
    p.rules = {openFor({2}, two)};
    p.items.push_back(heading(QStringLiteral("Supplemental Instructional Hours - Summer School/Before School/After "
                                             "School/Saturday/Intersession"),
                              1260, 480, 6315));
    // Without a tip the caption serves as one. An unused name is passed just for lines that have a
    // box on one side only.
    auto hours = [&](const char* code, const char* caption, int top, std::vector<Box> boxes, std::vector<int> columns,
                     const char* tip = nullptr, const char* unused = nullptr) {
        const QString c = QString::fromLatin1(caption);
        ScreenLine l = line(code, c, top, boxes, std::move(columns), tip ? QString::fromLatin1(tip) : c, 0, 7);
        if (unused)
            l = withUnused(std::move(l), QString::fromLatin1(unused));
        // Runs after withUnused, so the grey placeholders, tagged W, get 10 digits along with the
        // totals. On C-4 the entry box keeps 7 digits and the placeholder beside it gets 10.
        for (ScreenCell& cell : l.cells)
            if (cell.tag.contains(QLatin1String("W")))
                cell.digits = 10;
        return l;
    };
    p.items.push_back(hours("C-1", "Grades K - 12 Core Instruction", 1740,
                            {{"ELEM_SUMMERSCHL_GRADEK12_CORE", two}, {"HIGH_SUMMERSCHL_GRADEK12_CORE", two}}, {0, 1}));
    p.items.push_back(hours("C-2", "Grades 7 - 12 Remedial Instruction", 2160,
                            {{"ELEM_SUMMERSCHL_GRADE7TO12", two}, {"HIGH_SUMMERSCHL_GRADE7TO12", two}}, {0, 1}));
    p.items.push_back(hours("C-3", "Grades 2 - 9 for Pupils Retained/Recommended for Retention", 2595,
                            {{"ELEM_SUMMERSCHL_RET_7TO9", two}, {"HIGH_SUMMERSCHL_RET_7TO9", two}}, {0, 1},
                            "Grades 2 - 9 for Pupils Retained/Recommended for Retention:"));
    p.items.push_back(hours("C-4", "Grades 2 - 6 Pupils At Risk of Retention", 3000, {{"ELEM_SUMMERSCHL_RET_2TO6", two}},
                            {0}, nullptr, "unused1"));
    p.items.push_back(hours("C-5", "Grades 2 - 6 Low STAR Score", 3480, {{"ELEM_SUMMERSCHL_STAR_2TO6", two}}, {0},
                            nullptr, "unused3"));
    // The tag "disabled" is not "2", so the page's rule does not list this column for any record
    // type.
    p.items.push_back(hours("C-6", "Grades 7 - 8 Intensive Algebra Instruction Academies Program", 3885,
                            {{"ELEM_SUMMERSCHL_7TO8_INT_PGM", QStringLiteral("disabled")}}, {0}, nullptr, "unused5"));
    p.items.push_back(hours("C-7", "Total Supplemental Instructional Hours", 4320,
                            {{"ELEM_SUPPL_INS_HR_TOT", kTotal}, {"HIGH_SUPPL_INS_HR_TOT", kTotal}}, {0, 1}));
    return p;
}

// This page is not bound and has no opening rule, and its tag "A" matches none of the tags used by
// openFor, so the record type closes nothing here. Its boxes all stand in the second cell, and the
// first stays empty without a placeholder.
ScreenPage daysPage()
{
    ScreenPage p = page("ctlATT_CS_BG_U_33", "ctlATT_CS_BG_U_3", "Days of Operation", 42, 6960);
    p.columnHeadings = false;
    p.bound = false;
    const QString tag = QStringLiteral("A");
    // Three digits are enough for the days of a year, at most 366.
    auto day = [&](const char* code, const char* column, int top) {
        const QString caption = QStringLiteral("Number of school days from July 1 through June 30");
        return line(code, caption, top, {{column, tag}}, {1}, caption + QLatin1Char(':'), 0, 3);
    };
    auto ada = [&](const char* code, const char* caption, const char* column, int top) {
        const QString c = QString::fromLatin1(caption);
        ScreenLine l = line(code, c, top, {{column, tag}}, {1}, c + QLatin1Char(':'), 2, 7);
        // Index 1 is the cell that the column list {1} filled; the two have to change together.
        l.cells[1].blankBeforeParenthesis = true;
        return l;
    };
    p.items = {
        day("D-1", "NumberOfSchDayST", 480),
        day("D-2", "NumberOfSchDayMT", 2160),
        heading(QStringLiteral("ADA reported at P-2"), 2640),
        ada("D-3", "Kindergarten", "KADA", 2880),
        ada("D-4", "Classroom-based", "KClassADA", 3240),
        ada("D-5", "Grades 1 - 3", "G1to3ADA", 3660),
        ada("D-6", "Classroom-based", "G1to3ClassADA", 4050),
        ada("D-7", "Grades 4 - 6", "G4to6ADA", 4440),
        ada("D-8", "Classroom-based", "G4to6ClassADA", 4830),
        ada("D-9", "Grades 7 -  8", "G7to8ADA", 5220),
        ada("D-10", "Classroom-based", "G7to8ClassADA", 5610),
        ada("D-11", "Grades 9 - 12", "G9to12ADA", 6120),
        ada("D-12", "Classroom-based", "G9to12ClassADA", 6480),
    };
    return p;
}

} // namespace

namespace AttCsBgUScreen {

// The description is built on the first call and shared by reference afterwards, so it holds
// nothing that depends on the current school or row. Such values are read inside the hooks, when
// they run.
const ScreenDescription& description()
{
    static const ScreenDescription d = [] {
        ScreenDescription s;
        s.table = QStringLiteral("ATT_CS_BG_U");
        s.formNo = 45;
        s.windowName = QStringLiteral("frmATT_CS_BG_U");
        // The order is a contract with the hooks below: chooseKeys appends the type and then the
        // form after the residence keys, and rowShown and pageOfNewRow read the type at index 2.
        s.rowKeys = {QStringLiteral("RES_COUNTY_ID"), QStringLiteral("RES_SCHOOL_DISTRICT_ID"), QStringLiteral("TYPE"),
                     QStringLiteral("FORM_NO")};
        s.captionWithSchool = true;
        // Print shows the rows as last saved, edits pending or not.
        s.printsUnsaved = true;
        // The row bar's moves, position, Add New and Delete come first on the bar.
        s.buttonLefts = {4020, 5280, 0, 6480, 7740};
        s.barWidth = 9255;
        s.barPanelWidth = 9180;
        // Page positions matter to pageOfNewRow, which returns 2 for the hours page and 0 for the
        // ADA page. Reordering this list means changing those numbers as well.
        s.pages = {adaPage(), npsPage(), hoursPage(), daysPage()};
        s.checkRefusal = &PriorPeriodPrerequisite::refusal;
        // A row's residence is the school's own district; the add-record
        // dialog offers the record types not yet stored.
        s.rows.chooseKeys = [](const clsGlobalParam& screen) {
            // An empty list is passed on without the two extra keys, so the caller still sees it
            // as empty.
            QVariantList keys = ResidenceRows::choose(QStringLiteral("ATT_CS_BG_U"), screen);
            if (!keys.isEmpty())
                keys << newRecShared().CharterRecordType << formOf(gGlobal().DistrictType);
            return keys;
        };
        // Stores the type that the openFor rules read, so it has to run before they do for the row
        // being shown. A missing key converts to 0, for which the rules close nothing.
        s.rows.rowShown = [](clsGlobalParam&, const QVariantList& keys, Database&) {
            charterState().gRecordType = keys.value(2).toInt();
        };
        // The hours-and-days row starts on its hours page.
        s.rows.pageOfNewRow = [](const QVariantList& keys) { return keys.value(2).toInt() == 2 ? 2 : 0; };
        return s;
    }();
    return d;
}

// The comparison is exact and case-sensitive, so an empty or unfamiliar district type gives 43.
int formOf(const QString& districtType)
{
    return districtType == QLatin1String("UNIFIED") ? 45 : 43;
}

// The record type picks the text and the district type picks the prefix. Type 11 in a unified
// district gives "Block Grant Unified    -    Elementary and High School and NPS/LCI ADA - Non
// Resident"; in a district of none of the three named types it gives the text without a prefix.
QString recordTypeCaption(int recordType, const QString& districtType)
{
    const bool unified = districtType == QLatin1String("UNIFIED");
    const bool elementaryOrHigh = districtType == QLatin1String("ELEMENTARY") || districtType == QLatin1String("HIGH");
    QString caption;
    if (recordType == 1 && unified)
        caption = QStringLiteral("Elementary and High School and NPS/LCI ADA - Resident");
    else if (recordType == 1 && elementaryOrHigh)
        caption = QStringLiteral("Elementary and High School and NPS/LCI ADA");
    else if (recordType == 11)
        caption = QStringLiteral("Elementary and High School and NPS/LCI ADA - Non Resident");
    else if (recordType == 2)
        caption = QStringLiteral("Supplemental Instructional Hours and Days of Operation");
    // Has to come before the prefixes, or an unknown record type in a unified district would
    // return a prefix with nothing after it. Type 1 in a district of none of the three named types
    // also ends here.
    if (caption.isEmpty())
        return {};
    if (unified)
        return QStringLiteral("Block Grant Unified    -    ") + caption;
    if (elementaryOrHigh)
        return QStringLiteral("Block Grant Elementary/High    -    ") + caption;
    return caption;
}

} // namespace AttCsBgUScreen
