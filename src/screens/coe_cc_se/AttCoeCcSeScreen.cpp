/*
 * Describes the form 88 screen and works out which of its boxes a grade span closes. The
 * description carries closedForRow as a rule, which passes the screen's grade limits to
 * closedByGradeSpan. That method reads the finished description again to turn line codes into
 * column names, so the line codes in build and in kSpanLines must agree.
 */
#include "screens/coe_cc_se/AttCoeCcSeScreen.h"

#include "app/clsGlobalParam.h"
#include "screens/coe_cc_se/CoeCcSeLines.h"

namespace {

using namespace CoeCcSeLines;

// The program lines the grade span of the residence district closes; stay open.
const char* const kSpanLines[] = {"A-1", "A-2", "A-3", "A-6", "A-7"};

QStringList closedForRow(const clsGlobalParam& screen, Database&)
{
    return AttCoeCcSeScreen::closedByGradeSpan(screen.GradeEditLow, screen.GradeEditHigh);
}

ScreenDescription build()
{
    ScreenDescription d = screen("AttCoeCcSe", 88, ResidenceRows::Span::Residence, 79, 5580);
    d.editCheck = false;
    // The number is this form's own, the same as passed to screen above.
    d.districtCheckResets = {88};
    d.deleteKeepsModified = true;
    d.grid.captionWidth = 5805;
    d.grid.codeLeft = 6105;
    d.grid.boxLefts = {6825, 8445};
    ScreenPage& p = d.pages.front();
    p.titleTop = 1260;
    // Renumbering a line here calls for the same change in kSpanLines, or the grade span closes
    // the wrong boxes.
    p.items = {
        line("A-1", "County Community Schools [E.C. 1981(a) and (b); 1981 (c)(1), (2) and (3)]", 1620,
             "CountyCommunitySchoolsElemantary", "CountyCommunitySchoolsHigh"),
        tipped(line("A-2", kSpecialDayClass, 2040, "SpecialDayClassElementary", "SpecialDayClassHigh"),
               QStringLiteral("Special Day Class:"), true),
        tipped(line("A-3", kSpecialDayClassExtended, 2505, "SpecialDayClassExtendedYearElementary",
                    "SpecialDayClassExtendedYearHigh"),
               QStringLiteral("Special Day Class Extended Year:"), true),
        line("A-4", kNonpublic, 3000, "SpEdNpNs56366Elem", "SpEdNpNs56366High"),
        line("A-5", kNonpublicExtended, 3480, "SpEdExtYr56366Elem", "SpEdExtYr56366High"),
        line("A-6", kLicensed, 4035, "NonPublicSchoolsLicensedChildrenInstitutionElementary",
             "NonPublicSchoolsLicensedChildrenInstitutionHigh"),
        tall(line("A-7",
                  "Special Ed - Non-Public Schools / Licensed Children's Institution Extended Year    [E.C. 56836.16]",
                  4470, "NonPublicSchoolsLicensedChildrenInstitutionElementaryExtended",
                  "NonPublicSchoolsLicensedChildrenInstitutionHighExtended"),
             480),
        tipped(total(line("A-8", kTotal, 5040, "TotalADAElementary", "TotalADAHigh")), QStringLiteral("Total ADA:"),
               false),
    };
    // Stores the function without calling it. A call during build would enter description() again
    // while its static is still being initialised, which C++ leaves undefined.
    p.rules = {closedForRow};
    return d;
}

} // namespace

const ScreenDescription& AttCoeCcSeScreen::description()
{
    static const ScreenDescription d = build();
    return d;
}

// Grades 1 to 8 close the five high-school boxes, 9 to 12 the five elementary ones, and 1 to 12
// none. The two tests are independent, so a low of 9 with a high of 0 closes both columns.
QStringList AttCoeCcSeScreen::closedByGradeSpan(int lowestGrade, int highestGrade)
{
    QStringList closed;
    const ScreenPage& page = description().pages.front();
    for (const ScreenLine* l : page.lines())
        for (const char* code : kSpanLines)
            if (l->code == QLatin1String(code)) {
                // Cell 0 is the elementary box and cell 1 the high-school box, in the order that
                // line() creates them.
                if (lowestGrade > 8)
                    closed << l->cells.at(0).column;
                if (highestGrade < 9)
                    closed << l->cells.at(1).column;
            }
    return closed;
}
