/*
 * Builds the whole layout of a certification page in its constructor, section by section from
 * report header to report footer. Fixed wording is placed as labels, the title and statement as
 * fields bound to data columns, and the labels for county, district, school, year and period are
 * created with empty captions. Whatever fills those captions has to find the controls by the names
 * given here, so a renamed control must be renamed there too. The contact block has captions and
 * rules but no bound values.
 */
#include "printing/rptCert.h"

namespace {
const ReportFont kBold{QStringLiteral("Courier New"), 9, true};
const ReportFont kPlain{QStringLiteral("Courier New"), 9, false};
const ReportFont kTitle{QStringLiteral("Courier New"), 11.25, true};
const ReportFont kSmall{QStringLiteral("Courier New"), 8.25, true};
} // namespace

rptCert::rptCert() : Report(designerName())
{
    setMargin(720);
    addSection(ReportSection::Kind::ReportHeader, QStringLiteral("Section4"), 0);

    ReportSection& head = addSection(ReportSection::Kind::PageHeader, QStringLiteral("Section1"), 1620);
    head.addLabel(QStringLiteral("lblformname"), {144, 0, 9792, 384}, QStringLiteral("Certification"), kTitle, Qt::AlignHCenter);
    head.addLine(QStringLiteral("Shape2"), {144, 432, 9930, 45});
    head.addLabel(QStringLiteral("lblCountyName"), {144, 576, 6100, 240}, QString(), kBold);
    head.addLabel(QStringLiteral("lblDistrictName"), {144, 864, 6100, 240}, QString(), kBold).wordWrap = true;
    head.addLabel(QStringLiteral("lblFiscalYear"), {6336, 576, 3588, 240}, QString(), kBold, Qt::AlignRight);
    head.addLabel(QStringLiteral("lblperiod"), {6336, 864, 3588, 240}, QString(), kBold, Qt::AlignRight);
    head.addLabel(QStringLiteral("Label9"), {144, 1152, 1440, 240}, QStringLiteral("CDS CODE"), kSmall);
    // The parts of the CDS code have boxes of their own beside the caption. The caption box ends
    // at 144 + 1440 = 1584, exactly where the county box starts; district and school follow at
    // 2160 and 3024.
    head.addLabel(QStringLiteral("lblCountyID"), {1584, 1152, 570, 240}, QString(), kBold);
    head.addLabel(QStringLiteral("lblDistrictID"), {2160, 1152, 870, 240}, QString(), kBold);
    head.addLabel(QStringLiteral("lblSchoolID"), {3024, 1152, 1440, 240}, QString(), kBold);
    head.addLine(QStringLiteral("Shape1"), {144, 1440, 9930, 45});

    ReportSection& text = addSection(ReportSection::Kind::Detail, QStringLiteral("Section12"), 3200);
    text.addField(QStringLiteral("Text1"), {144, 144, 9792, 288}, QStringLiteral("DARV_FORM_GROUP_CERT.FORM_TITLE1"), kTitle,
                  Qt::AlignHCenter)
        .wordWrap = true;
    text.addField(QStringLiteral("Text2"), {144, 720, 9792, 288}, QStringLiteral("CERT_CONTENT"), kPlain).wordWrap = true;
    const std::pair<const char*, const char*> contact[] = {
        {"Label6", "CONTACT NAME"}, {"Label10", "PHONE"}, {"Label14", "FAX"}, {"Label13", "E-mail"}};
    // Both lists run parallel to contact, so another row needs an entry in all three and a higher
    // loop bound. The rows are 288, 348 and 372 apart, so one fixed step could not produce them. A
    // rule lies just under its caption: the first caption ends at 1728 + 240 = 1968 and its rule
    // is at 1994.
    const int tops[] = {1728, 2016, 2364, 2736};
    const int rules[] = {1994, 2282, 2625, 3002};
    for (int i = 0; i < 4; ++i) {
        text.addLabel(QString::fromLatin1(contact[i].first), {144, tops[i], 1600, 240}, QString::fromLatin1(contact[i].second),
                      kBold, Qt::AlignRight);
        text.addLine(QStringLiteral("Line%1").arg(i + 1), {1872, rules[i], 4176, 15});
    }
    text.keepTogether(0);

    ReportSection& footer = addSection(ReportSection::Kind::PageFooter, QStringLiteral("Sec45"), 1290);
    footer.addLine(QStringLiteral("Shape6"), {144, 144, 9936, 45});
    footer.addLabel(QStringLiteral("Label12"), {144, 288, 5184, 240}, QStringLiteral("Veldrane"), kBold);
    footer.addLabel(QStringLiteral("Label4"), {144, 576, 7000, 240}, QStringLiteral("Brindlecourt"), kBold);
    footer.addLabel(QStringLiteral("lblVersion"), {144, 864, 1800, 240}, QStringLiteral("lblVersion"), kBold);
    footer.addLabel(QStringLiteral("Label8"), {3400, 864, 3200, 240}, QStringLiteral("Page %p of %P"), kBold, Qt::AlignHCenter);
    footer.addLabel(QStringLiteral("Label11"), {6912, 864, 3000, 240}, QStringLiteral("%d  %T"), kBold, Qt::AlignRight);

    addSection(ReportSection::Kind::ReportFooter, QStringLiteral("Section5"), 0);
}
