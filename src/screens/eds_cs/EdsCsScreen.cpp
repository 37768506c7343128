/*
 * Builds the one-page description of two whole-number pupil counts stored in table EDS_CS. A
 * helper makes each line, and the description collects them in a static object filled at the first
 * call. Later calls return the same object, so the reference stays valid while the program runs.
 */
#include "screens/eds_cs/EdsCsScreen.h"

namespace {

// A count of pupils: whole numbers of at most seven digits. The tag "high"
// has no effect on this page.
ScreenLine count(const char* code, const char* caption, int top, const char* column, int captionHeight)
{
    ScreenCell c;
    c.column = QString::fromLatin1(column);
    c.tag = QStringLiteral("high");
    c.digits = 7;
    ScreenLine l;
    l.code = QString::fromLatin1(code);
    l.caption = QString::fromLatin1(caption);
    l.top = top;
    l.cells = {c};
    l.decimals = 0;
    l.captionHeight = captionHeight;
    return l;
}

} // namespace

const ScreenDescription& EdsCsScreen::description()
{
    static const ScreenDescription d = [] {
        ScreenDescription s;
        s.table = QStringLiteral("EDS_CS");
        s.formNo = 48;
        s.windowName = QStringLiteral("frmEDS_CS");
        // One box position is enough because count() gives each line a single cell.
        s.grid.boxLefts = {6820};
        s.grid.titles = {};
        s.calculation = CalculationRun::Never;
        s.editCheck = false;
        s.buttonLefts = {2460, 3690, 4920, 6150, 7380};
        s.captionWithSchool = true;
        ScreenPage p = ScreenPage::named(QStringLiteral("ctlEDS_CS_11"), QStringLiteral("ctlEDS_CS_1"),
                                         QStringLiteral("Additional Funding"), 75, 2640);
        p.columnHeadings = false;
        p.gradeTags = false;
        // Top and caption height together must keep the captions apart: A-1 spans 540 to 1140 and
        // A-2 1260 to 2160, within the page height of 2640.
        p.items = {
            count("A-1", "Pupils who are eligible for free and reduced price meals pursuant to federal eligibility criteria",
                  540, "PUPIL_FREE_MEAL", 600),
            count("A-2",
                  "English Language Learners. Children who do not speak English or whose natural language is not "
                  "English and who are not able to perform ordinary classroom work in English",
                  1260, "ENGLISH_LEARNERS", 900),
        };
        s.pages = {p};
        return s;
    }();
    return d;
}
