/*
 * Lays out a certificate report in which the identity of an LEA sits in a group header, the
 * certification title and statement in the detail, and the contact block in a group footer that
 * ends the page. The constructor adds the sections from top to bottom, binds the fields to data
 * columns by name and leaves the county, year and period captions empty. Init sets just the window
 * size.
 */
#include "printing/rptCertPage.h"

namespace {
const int kWidth = 10230;
const ReportFont kBold{QStringLiteral("Courier New"), 9, true};
const ReportFont kPlain{QStringLiteral("Courier New"), 9, false};
const ReportFont kTitle{QStringLiteral("Courier New"), 11.25, true};
} // namespace

rptCertPage::rptCertPage() : Report(designerName())
{
    setMargin(720);
    // Leaves 144 free on both sides: 10230 - 288 = 9942. Full-width controls therefore end at
    // 10086, and the right-hand boxes are sized to meet the same edge, since 5900 + (10230 - 6044)
    // = 10086.
    const int inner = kWidth - 288;

    ReportSection& top = addSection(ReportSection::Kind::ReportHeader, QStringLiteral("Section4"), 0);
    // Empty, of height 0 and hidden, so it takes no room on the page. Label13, Label14 and Label15
    // below are built the same way.
    top.addLabel(QStringLiteral("Label12"), {144, 0, 100, 0}, QString()).setVisible(false);

    ReportSection& head = addSection(ReportSection::Kind::PageHeader, QStringLiteral("Section2"), 1000);
    head.addLabel(QStringLiteral("Label1"), {144, 0, inner, 330}, QStringLiteral("Certification"), kTitle, Qt::AlignHCenter);
    head.addLine(QStringLiteral("Shape1"), {144, 420, inner, 30});
    head.addLabel(QStringLiteral("lblCountyDist"), {144, 560, 5600, 250}, QString(), kBold);
    head.addLabel(QStringLiteral("lblFiscalYear"), {5900, 560, kWidth - 6044, 250}, QString(), kBold, Qt::AlignRight);

    ReportSection& lea = addSection(ReportSection::Kind::GroupHeader, QStringLiteral("Section8"), 1260);
    lea.addLabel(QStringLiteral("Label13"), {144, 0, 100, 0}, QString()).setVisible(false);
    lea.addField(QStringLiteral("Text1"), {5900, 0, kWidth - 6044, 250}, QStringLiteral("CERTIFICATE"), kBold, Qt::AlignRight);
    lea.addLine(QStringLiteral("Shape2"), {144, 300, inner, 30});
    lea.addLabel(QStringLiteral("Label11"), {144, 400, 1300, 250}, QStringLiteral("CDS CODE"), kBold);
    lea.addLabel(QStringLiteral("lblCountyCode"), {1500, 400, 500, 250}, QString(), kBold);
    lea.addField(QStringLiteral("Text10"), {2100, 400, 900, 250}, QStringLiteral("school_district_id"), kBold);
    ReportControl& school = lea.addField(QStringLiteral("Text8"), {3100, 400, 1300, 250}, QStringLiteral("school_id"), kBold);
    // Seven zeros pad a shorter school number on the left, so 12345 prints as 0012345.
    school.format = QStringLiteral("0000000");
    lea.addLabel(QStringLiteral("lblperiod"), {5900, 400, kWidth - 6044, 250}, QString(), kBold, Qt::AlignRight);
    lea.addField(QStringLiteral("Text9"), {144, 700, inner, 250}, QStringLiteral("SCHOOL_NAME"), kBold);
    lea.addLabel(QStringLiteral("Label8"), {144, 960, 1200, 250}, QStringLiteral("District:"), kBold);
    lea.addField(QStringLiteral("Text12"), {1400, 960, kWidth - 1544, 250}, QStringLiteral("school_district_name"), kBold);
    lea.addLabel(QStringLiteral("Label14"), {144, 1000, 100, 0}, QString()).setVisible(false);

    ReportSection& text = addSection(ReportSection::Kind::Detail, QStringLiteral("Section1"), 800);
    ReportControl& title = text.addField(QStringLiteral("Text7"), {144, 200, inner, 300}, QStringLiteral("form_TITLE1"), kTitle, Qt::AlignHCenter);
    // Title and statement come from the data and may need more than one line, so both wrap. The
    // boxes are placed for short texts: the title ends at 500, the statement starts at 560 and
    // ends at 800, the height of the section.
    title.wordWrap = true;
    ReportControl& statement = text.addField(QStringLiteral("Text2"), {144, 560, inner, 240}, QStringLiteral("CERT_CONTENT"), kPlain);
    statement.wordWrap = true;
    text.keepTogether(0);

    ReportSection& contact = addSection(ReportSection::Kind::GroupFooter, QStringLiteral("Section9"), 1560);
    // The break is set on the group footer and not on the detail, so several statement rows of one
    // group can share a page and the contact block still follows them.
    contact.setPageBreakAfter(true);
    const std::pair<const char*, const char*> captions[] = {
        {"Label3", "CONTACT NAME"}, {"Label5", "PHONE"}, {"Label10", "FAX"}, {"Label9", "E-Mail"}};
    // Paired with captions by index, so the order of the two lists must agree: index 0 puts
    // CONTACT NAME beside the field CONTACT. The numbers in the control names do not follow the
    // row order.
    const std::pair<const char*, const char*> values[] = {{"Text6", "CONTACT"}, {"Text3", "PHONE"}, {"Text5", "Fax"}, {"Text4", "Email"}};
    for (int i = 0; i < 4; ++i) {
        // Gives row tops of 300, 630, 960 and 1290. The rule at y + 260 lies 10 below the bottom
        // of the value box, which is 250 high.
        const int y = 300 + i * 330;
        contact.addLabel(QString::fromLatin1(captions[i].first), {144, y, 1800, 250}, QString::fromLatin1(captions[i].second), kBold,
                         Qt::AlignRight);
        contact.addField(QString::fromLatin1(values[i].first), {2100, y, 5000, 250}, QString::fromLatin1(values[i].second), kPlain);
        contact.addLine(QStringLiteral("Line%1").arg(i + 1), {2100, y + 260, 5000, 15});
    }
    contact.addLabel(QStringLiteral("Label15"), {144, 1500, 100, 0}, QString()).setVisible(false);

    ReportSection& footer = addSection(ReportSection::Kind::PageFooter, QStringLiteral("Section3"), 1000);
    footer.addLine(QStringLiteral("Shape6"), {144, 0, inner, 30});
    footer.addLabel(QStringLiteral("Label7"), {144, 100, 5200, 250}, QStringLiteral("Veldrane"), kBold);
    footer.addLabel(QStringLiteral("Label4"), {144, 360, 7000, 250}, QStringLiteral("Brindlecourt"), kBold);
    footer.addLabel(QStringLiteral("lblVersion"), {144, 620, 1800, 250}, QStringLiteral("lblVersion"), kBold);
    // Centred on the layout width: the box runs from 5115 - 1500 = 3615 to 6615.
    footer.addLabel(QStringLiteral("Label2"), {kWidth / 2 - 1500, 620, 3000, 250}, QStringLiteral("Page %p of %P"), kBold,
                    Qt::AlignHCenter);
    footer.addLabel(QStringLiteral("Label6"), {kWidth - 3144, 620, 3000, 250}, QStringLiteral("%d  %T"), kBold, Qt::AlignRight);

    addSection(ReportSection::Kind::ReportFooter, QStringLiteral("Section5"), 0);
}

// Reads no data and sets no captions, so it does not depend on a data source or a parameter object
// being set first.
void rptCertPage::Init()
{
    Width = 740;
    Height = 520;
}
