/*
 * Builds the description of the form 47 screen as plain data. The helpers of CoeCcSeLines supply
 * the frame and the line shapes, and build adds the grid positions and sixteen lines. Lines A-1 to
 * A-14 go in pairs, a program line and its classroom-based part, and two total lines close the
 * page.
 */
#include "screens/coe_cc_se/AttCoeCHCcSeScreen.h"

#include "screens/coe_cc_se/CoeCcSeLines.h"
#include "screens/common/LeaGridSelection.h"

namespace {

using namespace CoeCcSeLines;

// The line number in ofLine goes into the caption text alone and links no values: "A-1" gives
// "Classroom-based ADA included in line A-1".
ScreenLine classroom(const char* code, const char* ofLine, int top, const char* elementary, const char* high)
{
    return line(code, QStringLiteral("Classroom-based ADA included in line ") + QString::fromLatin1(ofLine), top,
                elementary, high);
}

ScreenDescription build()
{
    ScreenDescription d = screen("AttCoeCHCcSe", 47, ResidenceRows::Span::Lea, 144, 8940);
    d.captionWithSchool = true;
    d.beforeCopy = [](clsGlobalParam& global) { LeaGridSelection::take(global, true); };
    d.grid.captionLeft = 120;
    d.grid.captionWidth = 5865;
    d.grid.codeLeft = 6045;
    // One left edge for each of a line's two cells, elementary first. The caption ends at 120 +
    // 5865 = 5985, short of the codes at 6045.
    d.grid.boxLefts = {6765, 8385};
    // A reference into d, so the changes reach the page that screen put there; a copy would be
    // lost.
    ScreenPage& p = d.pages.front();
    p.titleTop = 1020;
    // Column strings are passed on as written, the spelling "Elemantary" included, so altering one
    // names another column. Tops run from 1380 to 8640 and must stay within the surface height of
    // 8940; a line added in between means moving those below it. tipped with false shortens the
    // tips of the boxes and keeps the full caption as the caption's own tip.
    p.items = {
        tall(line("A-1",
                  QStringLiteral("County Community Schools") + QString(72, QLatin1Char(' ')) +
                      QStringLiteral("[E.C. 1981(a); 1981(b)-SARB-referred; 1981(c)(1), (2) and (3)]"),
                  1380, "CountyCommunitySchoolsElemantary", "CountyCommunitySchoolsHigh"),
             435),
        classroom("A-2", "A-1", 2025, "ClassCountyCommunitySchoolsElemantary", "ClassCountyCommunitySchoolsHigh"),
        tipped(line("A-3", kSpecialDayClass, 2445, "SpecialDayClassElementary", "SpecialDayClassHigh"),
               QStringLiteral("Special Day Class:"), false),
        classroom("A-4", "A-3", 2850, "ClassSpecialDayClassElementary", "ClassSpecialDayClassHigh"),
        tipped(line("A-5", kSpecialDayClassExtended, 3240, "SpecialDayClassExtendedYearElementary",
                    "SpecialDayClassExtendedYearHigh"),
               QStringLiteral("Special Day Class Extended Year:"), false),
        classroom("A-6", "A-5", 3645, "ClassSpecialDayClassExtendedYearElementary",
                  "ClassSpecialDayClassExtendedYearHigh"),
        line("A-7", kNonpublic, 4200, "SpEdNpNs56366Elem", "SpEdNpNs56366High"),
        classroom("A-8", "A-7", 4680, "ClassSpEdNpNs56366Elem", "ClassSpEdNpNs56366High"),
        line("A-9", kNonpublicExtended, 5160, "SpEdExtYr56366Elem", "SpEdExtYr56366High"),
        classroom("A-10", "A-9", 5640, "ClassSpEdExtYr56366Elem", "ClassSpEdExtYr56366High"),
        line("A-11", kLicensed, 6120, "NonPublicSchoolsLicensedChildrenInstitutionElementary",
             "NonPublicSchoolsLicensedChildrenInstitutionHigh"),
        // Lines name lines, as the form words them.
        classroom("A-12", "A-7", 6525, "ClassNonPublicSchoolsLicensedChildrenInstitutionElementary",
                  "ClassNonPublicSchoolsLicensedChildrenInstitutionHigh"),
        tall(line("A-13",
                  "Special Ed - Non-Public Schools / Licensed Children's Institution Extended Year  [E.C. 56836.16]",
                  7080, "NonPublicSchoolsLicensedChildrenInstitutionElementaryExtended",
                  "NonPublicSchoolsLicensedChildrenInstitutionHighExtended"),
             435),
        classroom("A-14", "A-9", 7560, "ClassNPSLCIElementaryExtended", "ClassNPSLCIHighExtended"),
        tipped(total(line("A-15", kTotal, 8235, "TotalADAElementary", "TotalADAHigh")), QStringLiteral("Total ADA:"),
               false),
        total(line("A-16", "Classroom-based Total ADA", 8640, "ClassTotalADAElementary", "ClassTotalADAHigh")),
    };
    return d;
}

} // namespace

const ScreenDescription& AttCoeCHCcSeScreen::description()
{
    // Built at the first call and kept until the program ends, so callers may hold the reference.
    static const ScreenDescription d = build();
    return d;
}
