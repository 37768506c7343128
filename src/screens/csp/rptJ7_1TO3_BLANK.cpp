/*
 * Turns the inherited class-size form into a sheet to be filled in by hand: the base constructor
 * runs first, and this one then adds rules and headings and replaces captions. Some positions are
 * read from the inherited controls, so the names looked up here must exist in the base layout.
 */
#include "screens/csp/rptJ7_1TO3_BLANK.h"

namespace {

const ReportFont kCaption{QStringLiteral("Courier New"), 9, true};

} // namespace

rptJ7_1TO3_BLANK::rptJ7_1TO3_BLANK() : rptBRL_SD_CSP_NEW(designerName())
{
    ReportSection& body = section(QStringLiteral("Section3"));
    // Two write-in rows in each table half, then its total line.
    const struct {
        const char* rows;
        const char* total;
    } tables[] = {{"lblKinderFull", "lblKinderFullTotal"},
                  {"lblKinderLess", "lblKinderLessTotal"},
                  {"lblGradeFull", "lblGradeFullTotal"},
                  {"lblGradeLess", "lblGradeLessTotal"}};
    for (const auto& t : tables) {
        const QRect rows = body.find(QString::fromLatin1(t.rows))->geometry;
        // For a control whose top is 1000 the two rules lie at 1270 and 1540, each as wide as the
        // control and 15 high.
        for (int k = 1; k <= 2; ++k)
            body.addLine(QString::fromLatin1(t.rows) + QStringLiteral("Rule%1").arg(k),
                         {rows.left(), rows.top() + k * 270, rows.width(), 15});
        body.find(QString::fromLatin1(t.total))->setCaption(QStringLiteral("Total"));
    }
    const struct {
        const char* name;
        const char* caption;
        int top;
    } headings[] = {{"lblKinderExcess", "Excess Enrollment Calculation", 1584},
                    {"lblGradeExcess", "Excess Enrollment Calculation", 4896},
                    {"lblGrade48", "Grades 4-8 Average Enrollment Calculation", 6624}};
    for (const auto& h : headings)
        body.addLabel(QString::fromLatin1(h.name), {0, h.top, 6474, 250}, QString::fromLatin1(h.caption), kCaption);
    section(QStringLiteral("Sec45")).find(QStringLiteral("label4"))->setCaption(QStringLiteral("Tallyroll"));
}
