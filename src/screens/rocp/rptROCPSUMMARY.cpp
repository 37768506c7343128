/*
 * Lays out the landscape summary in bands: column headings, a group header with the ROC/P and
 * district, a row for each school, subtotals, a page footer and grand totals. The ordered list
 * from figures() drives the numeric columns: heading, detail value and both sums of one index
 * share the same horizontal place through figureBox. RocpSummary selects its columns from that
 * same list, so a figure added there reaches query and layout together.
 */
#include "screens/rocp/rptROCPSUMMARY.h"

#include "printing/SummaryLayout.h"

namespace {

constexpr int kWidth = 14800;
constexpr int kRow = SummaryBands::kRowHeight;
constexpr int kFirstFigure = 7200;
constexpr int kFigureStep = 1900;
constexpr int kFigureWidth = 1800;
const ReportFont kPlain = SummaryBands::plain();
const ReportFont kBold = SummaryBands::bold();
const QString kFigure = QStringLiteral("#,##0.00");
const QString kId = QStringLiteral("0");

// Columns are 1800 wide at a step of 1900, which leaves a gap of 100. Index 0 starts at 7200;
// index 3 starts at 12900 and ends at 14700, within the width of 14800, so a fifth figure would
// not fit without new measures.
QRect figureBox(int index, int top)
{
    return {kFirstFigure + index * kFigureStep, top, kFigureWidth, kRow};
}

// A caption and the sum of each figure, over the group or over every row.
void addSums(ReportSection& s, const QString& prefix, const QString& caption)
{
    // The prefix goes into every control name, so the two calls need different ones: SubTotal
    // gives lblSubTotal, GrandTotal gives lblGrandTotal.
    s.addLine(QStringLiteral("Line") + prefix, {1300, 0, kWidth - 1300, 15});
    s.addLabel(QStringLiteral("lbl") + prefix, {1300, 60, 3000, kRow}, caption, kBold);
    const QStringList& fields = rptROCPSUMMARY::figures();
    for (int i = 0; i < fields.size(); ++i) {
        ReportControl& sum = s.addField(prefix + fields[i], figureBox(i, 60), fields[i], kBold, Qt::AlignRight);
        sum.format = kFigure;
        sum.aggregate = ReportControl::Aggregate::Sum;
    }
    // Both callers add their section with height 0, so the real height is set here.
    s.setHeight(60 + kRow + 120);
}

} // namespace

// The order fixes the heading: the first field stands under A-1 and the last under A-4, the same
// codes these columns carry on the small high school screen.
const QStringList& rptROCPSUMMARY::figures()
{
    static const QStringList fields{QStringLiteral("PriorYearConcurrentlyEnrolledAnnualROCP"),
                                    QStringLiteral("TotalGrades9to12ADASmallHighSchool"),
                                    QStringLiteral("ConcurrentlyEnrolledAnnualROCPADASmallHighSchool"),
                                    QStringLiteral("NumberROCPCertifiedEmployeesSmallHighSchool")};
    return fields;
}

rptROCPSUMMARY::rptROCPSUMMARY() : Report(designerName())
{
    setOrientation(QPageLayout::Landscape);
    setMargin(360);
    addSection(ReportSection::Kind::ReportHeader, QStringLiteral("Section2"), 0);

    std::vector<std::pair<QString, QRect>> headings;
    // The index counts from 0 and the codes from 1, hence i + 1.
    for (int i = 0; i < figures().size(); ++i)
        headings.push_back({QStringLiteral("A-%1").arg(i + 1), figureBox(i, 1400)});
    SummaryBands::title(*this, headings);

    ReportSection& group = addSection(ReportSection::Kind::GroupHeader, QStringLiteral("Section4"), kRow + 120);
    // The boxes leave 100 between neighbours: ROP ends at 900 and ROPNAME starts at 1000. The id
    // flag picks out the two numeric ids, which alone get the whole-number format.
    const struct {
        const char* field;
        int left;
        int width;
        bool id;
    } groupFields[] = {{"ROP", 0, 900, true}, {"ROPNAME", 1000, 5000, false}, {"ROP_DISTRICT", 6100, 900, true},
                       {"ROPDISTNAME", 7100, 5000, false}};
    for (const auto& f : groupFields) {
        ReportControl& c = group.addField(QStringLiteral("txt") + QString::fromLatin1(f.field), {f.left, 60, f.width, kRow},
                                          QString::fromLatin1(f.field), kBold);
        if (f.id)
            c.format = kId;
    }

    ReportSection& detail = addSection(ReportSection::Kind::Detail, QStringLiteral("Section3"), kRow + 40);
    detail.addField(QStringLiteral("txtSCHOOL_id"), {300, 20, 1000, kRow}, QStringLiteral("SCHOOL_id"), kPlain).format = kId;
    // Ends at 7000, just short of the first figure at 7200; a wider name box would run into it.
    detail.addField(QStringLiteral("txtHIGHSCHOOL"), {1400, 20, 5600, kRow}, QStringLiteral("HIGHSCHOOL"), kPlain);
    for (int i = 0; i < figures().size(); ++i)
        detail.addField(QStringLiteral("txt") + figures()[i], figureBox(i, 20), figures()[i], kPlain, Qt::AlignRight).format =
            kFigure;

    addSums(addSection(ReportSection::Kind::GroupFooter, QStringLiteral("Section5"), 0), QStringLiteral("SubTotal"),
            QStringLiteral("Sub Total"));
    SummaryBands::footer(*this, 1, QString());
    addSums(addSection(ReportSection::Kind::ReportFooter, QStringLiteral("Sect65"), 0), QStringLiteral("GrandTotal"),
            QStringLiteral("Grand Total"));
}
