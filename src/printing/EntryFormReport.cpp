/*
 * Builds the frame that entry forms share: a page header with the form's name, period and ids, a
 * detail section with no controls yet, a report footer of no height and a page footer. Horizontal
 * positions are worked out from the width, and labels carry fixed names by which they can be found
 * later.
 */
#include "printing/EntryFormReport.h"

// Right-hand labels start at the width less their own width and so end at the edge. At 10800 the
// county name runs from 0 to 7000 and the fiscal year from 7200 to 10800.
EntryFormReport::EntryFormReport(const QString& name, int width) : Report(name), width_(width)
{
    const ReportFont plain{QStringLiteral("Arial"), 9, false};
    const ReportFont bold{QStringLiteral("Arial"), 9, true};

    ReportSection& title = addSection(ReportSection::Kind::PageHeader, QStringLiteral("Section1"), 1560);
    ReportControl& formName = title.addLabel(QStringLiteral("lblFormName"), {0, 0, width, 600}, QStringLiteral("lblFormName"),
                                             {QStringLiteral("Arial"), 11, true}, Qt::AlignHCenter);
    formName.wordWrap = true;
    title.addLabel(QStringLiteral("LBLFISCALYEAR"), {width - 3600, 660, 3600, 250}, QStringLiteral("LBLFISCALYEAR"), bold, Qt::AlignRight);
    title.addLabel(QStringLiteral("LBLPERIOD"), {width - 3600, 920, 3600, 250}, QStringLiteral("LBLPERIOD"), bold, Qt::AlignRight);
    title.addLabel(QStringLiteral("lblCountyName"), {0, 660, width - 3800, 250}, QString(), bold);
    title.addLabel(QStringLiteral("lblDistrictName"), {0, 920, width - 3800, 250}, QString(), bold);
    // The school id ends at 5200 and lblCertKey starts 5000 before the right edge, so the two stay
    // apart only from a width of 10200 up.
    title.addLabel(QStringLiteral("lblCDSCode"), {0, 1180, 1200, 250}, QStringLiteral("CDS CODE"), bold);
    title.addLabel(QStringLiteral("lblCountyID"), {1300, 1180, 500, 250}, QString(), bold);
    title.addLabel(QStringLiteral("lblDistrictID"), {1850, 1180, 900, 250}, QString(), bold);
    title.addLabel(QStringLiteral("lblSchoolID"), {2800, 1180, 2400, 250}, QString(), bold);
    title.addLabel(QStringLiteral("lblCertKey"), {width - 5000, 1180, 5000, 250}, QString(), bold, Qt::AlignRight);
    title.addLine(QStringLiteral("Line1"), {0, 1470, width, 30});

    // Just a starting height; DescribedFormReport sets its body's height after laying it out.
    addSection(ReportSection::Kind::Detail, QStringLiteral("Section3"), 300);
    addSection(ReportSection::Kind::ReportFooter, QStringLiteral("Sect65"), 0);

    ReportSection& footer = addSection(ReportSection::Kind::PageFooter, QStringLiteral("Sec45"), 960);
    footer.addLine(QStringLiteral("Line2"), {0, 0, width, 30});
    footer.addLabel(QStringLiteral("lblAgency"), {0, 100, 5200, 250}, QStringLiteral("Veldrane"), bold);
    footer.addLabel(QStringLiteral("label4"), {0, 360, 7000, 250}, QStringLiteral("Brindlecourt"), bold);
    footer.addLabel(QStringLiteral("lblVersion"), {0, 620, 2000, 250}, QStringLiteral("lblVersion"), plain);
    // Centred by starting half its 3400 left of the middle: at 10800 it covers 3700 to 7100, clear
    // of the print time at 7600.
    footer.addLabel(QStringLiteral("lblPageNumber"), {width / 2 - 1700, 620, 3400, 250}, QStringLiteral("Page %p of %P"),
                    plain, Qt::AlignHCenter);
    footer.addLabel(QStringLiteral("lblPrinted"), {width - 3200, 620, 3200, 250}, QStringLiteral("%d  %T"), plain, Qt::AlignRight);
}
