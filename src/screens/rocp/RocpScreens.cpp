/*
 * Describes the two ROC/P screens as data: table, row keys, one page with its id lines and entry
 * lines, and callbacks into RocpRules. The helpers shared, page and line fill in common defaults,
 * and buildSchool and buildDistrict then override single fields, so the overrides must come after
 * the helper calls. The finished descriptions are what frmRocpSchool and frmRocpDistrict hand to
 * their base window.
 */
#include "screens/rocp/RocpScreens.h"

#include "app/clsGlobalParam.h"
#include "screens/rocp/RocpRules.h"

namespace {

// Makes a line with a single entry cell. The caption's tip is derived by adding a colon, so
// "Estimated ROC/P ADA" gets "Estimated ROC/P ADA:"; a line that needs another tip sets it
// afterwards, as A-2 does.
ScreenLine line(const char* code, const char* caption, int top, const char* column, const char* boxTip,
                int captionHeight = 300)
{
    ScreenLine l;
    l.code = QString::fromLatin1(code);
    l.caption = QString::fromLatin1(caption);
    l.captionTip = l.caption + QLatin1Char(':');
    l.top = top;
    l.captionHeight = captionHeight;
    ScreenCell c;
    c.column = QString::fromLatin1(column);
    c.toolTip = QString::fromLatin1(boxTip);
    l.cells = {c};
    return l;
}

// What both screens share: a row bar, no calculation, the status row of the
// LEA at school 0 and a page whose boxes all start open.
ScreenDescription shared(const char* table, int formNo)
{
    ScreenDescription d;
    d.table = QString::fromLatin1(table);
    d.formNo = formNo;
    // The window name follows from the table: RocpSchool gives frmRocpSchool.
    d.windowName = QStringLiteral("frm") + d.table;
    d.calculation = CalculationRun::Never;
    d.fixedBorder = true;
    d.grid.titles = {};
    d.grid.boxLefts = {6825};
    d.barWidth = 9015;
    d.barPanelWidth = 8940;
    d.buttonLefts = {3990, 5190, 0, 6390, 7620};
    // The copy comes in by reference, so the zero reaches the caller's object.
    d.afterCopy = [](clsGlobalParam& copy) { copy.SchoolId = 0; };
    return d;
}

ScreenPage page(const char* control, const char* className, const char* caption, int help, int height)
{
    ScreenPage p = ScreenPage::named(QString::fromLatin1(control), QString::fromLatin1(className),
                                     QString::fromLatin1(caption), help, height);
    p.columnHeadings = false;
    p.gradeTags = false;
    p.edgeScroll = EdgeScroll::NeitherMoves;
    return p;
}

ScreenDescription buildSchool()
{
    ScreenDescription d = shared("RocpSchool", 95);
    // SCHOOL_ID stands last, matching chooseSchool, which appends the school's id after the keys
    // from the dialog.
    d.rowKeys = {QStringLiteral("ROP"), QStringLiteral("ROP_DISTRICT"), QStringLiteral("SCHOOL_ID")};
    d.rowsOfDistrict = true;
    d.rows.chooseKeys = &RocpRules::chooseSchool;
    d.rows.newRow = &RocpRules::nameSchoolRow;
    d.checkRefusal = &RocpRules::attendanceRefusal;
    d.checkParameters = &RocpRules::checkParameters;
    d.openingNoticeFor = &RocpRules::openingNotice;
    // The page is ignored because the topic depends on the user group alone; the page below
    // accordingly carries help 0, while the district screen gives its page a fixed 104.
    d.helpTopic = [](const ScreenPage&, const clsGlobalParam& global) { return RocpRules::helpTopic(global); };
    d.grid.captionWidth = 5475;
    d.grid.codeLeft = 6255;
    d.grid.codeWidth = 300;
    d.print.title = QStringLiteral("Small High School ROC/P ADA/Service Allocation");

    // The height must hold the lowest line: A-4 starts at 3420 with a caption 435 high and so ends
    // at 3855, within 4080.
    ScreenPage p = page("ctlRocpSchool_11", "ctlRocpSchool_1", "Small High School ROC/P ADA/Service Allocation", 0,
                        4080);
    IdNamePlace ids;
    ids.lines = {
        IdNameLine::of("ROP", "ROC/P", "lblFieldsHE", "lblROP", "lblROPName", 360, RocpRules::rocpTypes(), 2),
        IdNameLine::of("ROP_DISTRICT", "School District", "lblFieldsHH", "lblSD", "lblSDName", 720,
                       RocpRules::districtTypes()),
        IdNameLine::of("SCHOOL_ID", "Small High School", "lblFieldsHH", "lblSchool", "lblSchoolName", 1080, {4}, 2),
    };
    // These indexes rely on the order of the list above: ROC/P, district, school. The name columns
    // are the ones nameSchoolRow fills, so a renamed column has to change in both places.
    ids.lines[0].nameColumn = QStringLiteral("ROPNAME");
    ids.lines[1].nameColumn = QStringLiteral("ROPDISTNAME");
    ids.lines[2].nameColumn = QStringLiteral("HIGHSCHOOL");
    ids.lines[2].printedIdName = QStringLiteral("Text3");
    ids.lines[2].school = true;
    p.identity = ids;
    const char* const a1 = "Prior Year concurrently enrolled annual ROC/P ADA in the small high school (First Year "
                           "Applicant Only)";
    const char* const a3 = "Concurrently enrolled ROC/P ADA in the small high school";
    const char* const a4 = "Number of ROC/P Full-time equivalent certificated employees at the small high school";
    const QString a1Tip = QString::fromLatin1(a1) + QLatin1Char(':');
    const QString a3Tip = QString::fromLatin1(a3) + QLatin1Char(':');
    // The helper takes its box tip as a C string, so A-1 and A-3 pass an empty one and get the
    // QString tip built above set on the cell.
    ScreenLine l1 = line("A-1", a1, 1860, "PriorYearConcurrentlyEnrolledAnnualROCP", "", 435);
    l1.cells[0].toolTip = a1Tip;
    ScreenLine l2 = line("A-2", "Total Grades 9 - 12  ADA in the small high school", 2460,
                         "TotalGrades9to12ADASmallHighSchool", "Total Grades 9 - 12  ADA in the small high school");
    // Takes away the colon that the helper added to the tip.
    l2.captionTip = l2.caption;
    ScreenLine l3 = line("A-3", a3, 2940, "ConcurrentlyEnrolledAnnualROCPADASmallHighSchool", "");
    l3.cells[0].toolTip = a3Tip;
    ScreenLine l4 = line("A-4", a4, 3420, "NumberROCPCertifiedEmployeesSmallHighSchool",
                         "Number of ROC/P Full time equivalent certificated employees at the small high school:", 435);
    p.items = {l1, l2, l3, l4};
    // std::get throws when an item holds another type, so this loop relies on the page having
    // nothing but ScreenLine items.
    for (ScreenItem& item : p.items)
        std::get<ScreenLine>(item).cells[0].parentheses = false;
    d.pages = {p};
    return d;
}

ScreenDescription buildDistrict()
{
    ScreenDescription d = shared("RocpDistrict", 94);
    d.rowKeys = {QStringLiteral("ROP"), QStringLiteral("ROP_DISTRICT")};
    d.rows.chooseKeys = &RocpRules::chooseDistrict;
    d.rows.newRow = &RocpRules::nameDistrictRow;
    // With the edit check off, this description sets no refusal or check parameters, unlike the
    // school screen's.
    d.editCheck = false;
    d.lastDeleteKeepsNotes = true;
    d.grid.captionLeft = 120;
    d.grid.captionWidth = 5805;
    d.grid.codeLeft = 6000;
    // The page's one line has an empty code, so the code column needs no width.
    d.grid.codeWidth = 0;

    ScreenPage p = page("ctlRocpDistrict_11", "ctlRocpDistrict_1", "ROC/P ADA", 104, 3060);
    p.blankBeforeParenthesis = true;
    IdNamePlace ids;
    ids.headingLeft = 120;
    ids.idLeft = 6495;
    ids.nameLeft = 6840;
    ids.lines = {
        IdNameLine::of("ROP", "ROC/P", "lblFieldsHE", "lblROP", "lblROPName", 240, RocpRules::rocpTypes(), 2),
        IdNameLine::of("ROP_DISTRICT", "School District", "lblFieldsHH", "lblSD", "lblSDName", 600,
                       RocpRules::districtTypes()),
    };
    ids.lines[0].nameColumn = QStringLiteral("ROPNAME");
    ids.lines[1].nameColumn = QStringLiteral("ROPDISTNAME");
    p.identity = ids;
    p.items = {line("", "Estimated ROC/P ADA", 1320, "AllocatedADA", "Estimated ROC/P ADA:")};
    d.pages = {p};
    return d;
}

} // namespace

// Built on the first call and kept until the program ends, so the returned reference stays valid
// for every window opened on it.
const ScreenDescription& RocpScreens::school()
{
    static const ScreenDescription d = buildSchool();
    return d;
}

const ScreenDescription& RocpScreens::district()
{
    static const ScreenDescription d = buildDistrict();
    return d;
}
