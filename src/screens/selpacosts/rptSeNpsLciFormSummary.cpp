/*
 * Lays out the summary from one column table: the headings of the title section and the fields of
 * the row band are both generated from it, so each figure stands under its title and a column is
 * changed in one place.
 */
#include "screens/selpacosts/rptSeNpsLciFormSummary.h"

namespace {

// Landscape letter less the margins.
const int kWidth = 14400;

// Left and width use the units of kWidth, 1440 to the inch. The columns leave gaps of 100, and the
// last ends at 13000 + 1400 = 14400, the full width.
struct Column {
    const char* name;
    const char* title;
    int left;
    int width;
    const char* format; // empty: text
};

const Column kColumns[] = {
    {"NpsNpaTypeID", "Type", 0, 700, ""},
    {"Name", "NPS/NPA Code and Name", 800, 3900, ""},
    {"LCIName", "LCI Name and Address", 4800, 4200, ""},
    {"ADA", "ADA", 9100, 1200, "#,##0.00;(#,##0.00)"},
    {"TuitionCosts", "Tuition Costs", 10400, 1350, "#,##0.00;(#,##0.00)"},
    {"PupilCount", "Pupil Count", 11850, 1050, "#,##0"},
    {"RelatedCosts", "Related Costs", 13000, 1400, "#,##0.00;(#,##0.00)"},
};

} // namespace

rptSeNpsLciFormSummary::rptSeNpsLciFormSummary() : EntryFormReport(QStringLiteral("rptSeNpsLciFormSummary"), kWidth)
{
    const ReportFont bold{QStringLiteral("Arial"), 9, true};
    const ReportFont plain{QStringLiteral("Arial"), 9, false};
    ReportSection& title = section(QStringLiteral("Section1"));
    title.setHeight(2460);
    // The inherited line moves below the headings, which end at 2090 + 250 = 2340, and stays
    // within the section's 2460.
    control(QStringLiteral("Section1"), QStringLiteral("Line1")).geometry.moveTop(2400);
    title.addLabel(QStringLiteral("lblSelpaCaption"), {0, 1480, 1000, 250}, QStringLiteral("SELPA:"), bold);
    title.addLabel(QStringLiteral("lblName"), {1050, 1480, 6000, 250}, QString(), bold);
    title.addLabel(QStringLiteral("lblAuCaption"), {7200, 1480, 2000, 250}, QStringLiteral("Administrative Unit:"), bold);
    title.addLabel(QStringLiteral("lblAu"), {9250, 1480, kWidth - 9250, 250}, QString(), bold);
    title.addLabel(QStringLiteral("lblLeaCaption"), {0, 1740, 1000, 250}, QStringLiteral("LEA:"), bold);
    title.addLabel(QStringLiteral("lblLea"), {1050, 1740, 6000, 250}, QString(), bold);
    for (const Column& c : kColumns) {
        // A format marks a number, which is set to the right like its heading.
        const bool number = *c.format != '\0';
        ReportControl& heading = title.addLabel(QStringLiteral("lblHead") + QLatin1String(c.name),
                                                {c.left, 2090, c.width, 250}, QString::fromLatin1(c.title), bold,
                                                number ? Qt::AlignRight : Qt::AlignLeft);
        heading.wordWrap = false;
    }

    ReportSection& band = body();
    band.setHeight(1020);
    for (const Column& c : kColumns) {
        const bool number = *c.format != '\0';
        ReportControl& field = band.addField(QStringLiteral("fld") + QLatin1String(c.name), {c.left, 60, c.width, 900},
                                             QString::fromLatin1(c.name), plain, number ? Qt::AlignRight : Qt::AlignLeft);
        field.format = QString::fromLatin1(c.format);
        // Long names and addresses wrap within the 900 of the field; a number stays on one line.
        field.wordWrap = !number;
    }
    // Below the fields, which end at 60 + 900 = 960, and inside the band's 1020.
    band.addLine(QStringLiteral("lineRow"), {0, 1000, kWidth, 15});
}
