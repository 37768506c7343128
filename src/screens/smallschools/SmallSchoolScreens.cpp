/*
 * Builds the descriptions that define the three small school screens. The function of each form
 * gives describe a Form with its names and numbers and the entry lines made by line; describe adds
 * the shared layout and the hooks for checks, warnings, printing and new rows. Those hooks lead to
 * SmallSchoolRules, SmallSchoolForms and the dialog that picks a school. Each description is made
 * on the first call and kept for the rest of the program, so the reference may be held.
 */
#include "screens/smallschools/SmallSchoolScreens.h"

#include "app/clsGlobalParam.h"
#include "data/Recordset.h"
#include "screens/smallschools/SmallSchoolForms.h"
#include "screens/smallschools/SmallSchoolRules.h"
#include "screens/smallschools/frmBRL_SD_NSES_ADA_NewRec.h"

namespace {

// Makes a line with a single seven-digit cell. Cell and caption share one tooltip, the caption
// with a colon added.
ScreenLine line(const char* code, const char* caption, int top, const char* column, int decimals)
{
    ScreenLine l;
    l.code = QString::fromLatin1(code);
    l.caption = QString::fromLatin1(caption);
    l.captionTip = l.caption + QLatin1Char(':');
    l.top = top;
    ScreenCell c;
    c.column = QString::fromLatin1(column);
    c.toolTip = l.captionTip;
    c.digits = 7;
    l.cells = {c};
    l.decimals = decimals;
    return l;
}

// What differs between the forms and can be given as plain values; revalidate is the form name
// that ends the opening notice.
struct Form {
    int formNo;
    const char* table;
    const char* page;
    const char* title;
    int help;
    const char* revalidate;
};

// Takes the lines by value so that it can move them into the page, after the title and in the
// order given. Whatever else sets form 110 apart is decided here by its number.
ScreenDescription describe(const Form& f, std::vector<ScreenLine> lines)
{
    ScreenDescription s;
    s.table = QString::fromLatin1(f.table);
    s.formNo = f.formNo;
    s.windowName = QStringLiteral("frm") + s.table;
    s.rowKeys = {QStringLiteral("SCHOOL_ID")};
    s.rowsOfDistrict = true;
    s.grid.boxLefts = {6840};
    s.grid.titles = {};
    s.calculation = CalculationRun::Never;
    // The row bar's wider Add New and Delete move Save and the buttons after it right.
    s.barWidth = 9015;
    s.barPanelWidth = 8940;
    s.buttonLefts = {3990, 5190, 0, 6390, 7620};
    s.rowBarLeft = 0;
    s.openingNotice = QStringLiteral("If you change the Attendance School District data, \nyou must revalidate ") +
                      QString::fromLatin1(f.revalidate);
    s.checkRefusal = &SmallSchoolRules::checkRefusal;
    // The lambdas below outlive this call, and f refers to a temporary of the caller, so they
    // capture this copy of the number and must not capture f.
    const int formNo = f.formNo;
    // A field that is empty or not a number converts to 0 and therefore brings the warning for too
    // low a figure.
    s.saveNotices = [formNo](const std::function<QVariant(const QString&)>& valueOf) {
        return SmallSchoolRules::warnings(formNo, valueOf(QStringLiteral("NumberOfTeacher")).toDouble(),
                                          valueOf(SmallSchoolForms::adaColumn(formNo)).toDouble());
    };
    s.printRoutine = [formNo](clsGlobalParam& screen) { SmallSchoolForms::print(formNo, screen, screen.DistrictID); };
    // The district's status row, whatever school the main window has chosen.
    s.afterCopy = [](clsGlobalParam& copy) { copy.SchoolId = 0; };
    // The dialog returns 0 when no school was chosen, which becomes an empty list; a school id
    // becomes the one value for the SCHOOL_ID key named above.
    s.rows.chooseKeys = [](const clsGlobalParam& screen) -> QVariantList {
        const int school = frmBRL_SD_NSES_ADA_NewRec::choose(screen);
        return school > 0 ? QVariantList{school} : QVariantList{};
    };
    // New rows of forms 111 and 112 start with model 1, the district's revenue limit, until the
    // funding model lists are saved otherwise. Rows of form 110 get no such value.
    if (formNo != 110)
        s.rows.newRow = [](Recordset& rows, Database&) { rows.setValue(QStringLiteral("FundingModel"), 1); };

    const QString name = QString::fromLatin1(f.page);
    ScreenPage p = ScreenPage::named(name + QStringLiteral("_11"), name + QStringLiteral("_1"),
                                     QStringLiteral("Regular ADA"), f.help, formNo == 110 ? 2400 : 1920);
    p.columnHeadings = false;
    p.gradeTags = false;
    p.blankBeforeParenthesis = formNo == 110;
    ScreenHeading title;
    title.caption = QString::fromLatin1(f.title);
    title.top = 480;
    // The width set below depends on this value and keeps the right edge at 5600 on all forms: 120
    // + 5480, or 180 + 5420 on form 110.
    title.left = formNo == 110 ? 180 : 120;
    // Wide enough for the title on one line, up to the school's code.
    title.width = 5600 - title.left;
    title.height = 255;
    p.items.push_back(title);
    for (ScreenLine& l : lines)
        p.items.push_back(std::move(l));
    s.pages = {p};
    return s;
}

} // namespace

const ScreenDescription& SmallSchoolScreens::elementary()
{
    static const ScreenDescription d = describe(
        {111, "BRL_SD_NSES_ADA", "ctlBRL_SD_NSES_ADA", "Necessary Small Elementary School [E.C. 42280]", 56,
         "Necessary Small Elementary School - ADA"},
        {line("A-1", "Number of FTE Certificated Teachers", 960, "NumberOfTeacher", 0),
         line("A-2", "Elementary  ADA", 1440, "ELEM_ADA_GRADEK8", 2)});
    return d;
}

const ScreenDescription& SmallSchoolScreens::highSchool()
{
    // The staff column is NumberOfTeacher here as well, although the caption speaks of employees;
    // the save warnings read it under that name on all three forms.
    static const ScreenDescription d = describe(
        {112, "BRL_SD_NSHS_ADA", "ctlBRL_SD_NSHS_ADA", "Necessary Small High School [E.C. 42280]", 57,
         "Necessary Small High School - ADA"},
        {line("A-1", "Number of FTE Certificated Employees", 960, "NumberOfTeacher", 0),
         line("A-2", "High School ADA", 1440, "HIGH_ADA_GRADE9TO12", 2)});
    return d;
}

const ScreenDescription& SmallSchoolScreens::continuation()
{
    // Line A-1 holds the approval date, a box the window places itself.
    ScreenLine date = line("A-1", "Date Approved", 960, "", 0);
    // Replaces the cell that line made with a default one, so the line keeps its code, caption and
    // position but not the column, tooltip and digits set there.
    date.cells = {ScreenCell{}};
    // Initialised once; the date line above is built on every call but used only on the first.
    static const ScreenDescription d = describe(
        {110, "BRL_SD_NSCHS_ADA", "ctlBRL_SD_NSCHS_ADA", "New Necessary Small Continuation High School", 55,
         "New Necessary Small Continuation High School - ADA"},
        {date, line("A-2", "Number of FTE Certificated Employees", 1440, "NumberOfTeacher", 0),
         line("A-3", "High School Continuation Education ADA", 1920, "HIGH_ADA", 2)});
    return d;
}

// A number other than 111 and 112 gives the continuation screen without any error, so callers must
// pass one of the three forms.
const ScreenDescription& SmallSchoolScreens::ofForm(int formNo)
{
    return formNo == 111 ? elementary() : formNo == 112 ? highSchool() : continuation();
}
