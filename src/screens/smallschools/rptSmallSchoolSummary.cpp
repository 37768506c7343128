/*
 * Lays out the printed list of a form's schools with their ADA, on top of the common entry form
 * report. One column table drives the headings, the detail fields and the position of the sums, so
 * a column is moved or resized in one place. The sums are fields over the ADA column with a sum
 * aggregate, one in the group footer and, except on form 110, one in the closing section.
 */
#include "screens/smallschools/rptSmallSchoolSummary.h"

#include "screens/smallschools/SmallSchoolForms.h"

#include <vector>

namespace {

constexpr int kWidth = 10800;
const ReportFont kPlain{QStringLiteral("Arial"), 9, false};
const ReportFont kBold{QStringLiteral("Arial"), 9, true};
// The part after the semicolon is for negative amounts: 1234.5 prints as 1,234.50 and -1234.5 as
// (1,234.50).
const QString kAmount = QStringLiteral("#,##0.00;(#,##0.00)");

struct Column {
    QString heading;
    QString field;
    int left;
    int width;
    Qt::Alignment align;
    QString format;
};

// The ADA column must stay last, because addSum takes the final entry as the column to total. Form
// 110 makes room for its date by narrowing the name from 4850 to 3700.
std::vector<Column> columnsOf(int formNo)
{
    const QString staff = SmallSchoolForms::staffHeading(formNo);
    // Pads school codes with zeros to seven digits.
    const QString id = QStringLiteral("0000000");
    const QString count = QStringLiteral("#,##0");
    if (formNo == 110)
        return {{QStringLiteral("School ID"), QStringLiteral("SCHOOL_ID"), 0, 1100, Qt::AlignRight, id},
                {QStringLiteral("School Name"), QStringLiteral("SCHOOL_NAME"), 1250, 3700, Qt::AlignLeft, {}},
                {QStringLiteral("Date Approved"), QStringLiteral("DATERAPPROVED"), 5000, 1500, Qt::AlignRight, {}},
                {staff, QStringLiteral("NumberOfTeacher"), 6650, 2100, Qt::AlignHCenter, count},
                {QStringLiteral("ADA"), SmallSchoolForms::adaColumn(formNo), 8850, 1900, Qt::AlignRight, kAmount}};
    return {{QStringLiteral("School ID"), QStringLiteral("SCHOOL_ID"), 0, 1100, Qt::AlignRight, id},
            {QStringLiteral("School Name"), QStringLiteral("SCHOOL_NAME"), 1250, 4850, Qt::AlignLeft, {}},
            {staff, QStringLiteral("NumberOfTeacher"), 6250, 2200, Qt::AlignHCenter, count},
            {QStringLiteral("ADA"), SmallSchoolForms::adaColumn(formNo), 8600, 2150, Qt::AlignRight, kAmount}};
}

// Places the sum exactly under the ADA column, with its caption ending 100 before it. On form 110
// the column starts at 8850, so the caption runs from 6250 to 8750. The caption's control takes
// the sum's name plus Label, so each call needs its own name.
void addSum(ReportSection& s, const char* name, const QString& caption, int formNo, const QString& format, int top)
{
    const Column ada = columnsOf(formNo).back();
    s.addLabel(QString::fromLatin1(name) + QStringLiteral("Label"), {ada.left - 2600, top, 2500, 250}, caption, kBold,
               Qt::AlignRight);
    ReportControl& sum = s.addField(QString::fromLatin1(name), {ada.left, top, ada.width, 250}, SmallSchoolForms::adaColumn(formNo), kBold,
                                    Qt::AlignRight);
    sum.format = format;
    sum.aggregate = ReportControl::Aggregate::Sum;
}

} // namespace

QString rptSmallSchoolSummary::designerName(int formNo)
{
    return QStringLiteral("rpt") + SmallSchoolForms::table(formNo) + QStringLiteral("SUMMARY_11");
}

rptSmallSchoolSummary::rptSmallSchoolSummary(int formNo) : EntryFormReport(designerName(formNo), kWidth)
{
    ReportSection& header = section(QStringLiteral("Section1"));
    int top = 1560;
    for (const Column& c : columnsOf(formNo)) {
        // Right-aligned columns get right-aligned headings to sit above their figures; the others
        // are centred, even the left-aligned school name.
        ReportControl& h = header.addLabel(QStringLiteral("lbl") + c.field, {c.left, top, c.width, 500}, c.heading, kBold,
                                           c.align == Qt::AlignRight ? Qt::AlignRight : Qt::AlignHCenter);
        h.wordWrap = true;
    }
    header.addLine(QStringLiteral("Line3"), {0, top + 520, kWidth, 30});
    header.setHeight(top + 600);

    ReportSection& group = addSection(ReportSection::Kind::GroupHeader, QStringLiteral("Section6"), 600);
    // Two digits at least, so county 7 prints as 07.
    group.addField(QStringLiteral("COUNTY_ID"), {0, 60, 500, 250}, QStringLiteral("COUNTY_ID"), kBold).format =
        QStringLiteral("00");
    group.addField(QStringLiteral("COUNTY_NAME"), {600, 60, 4000, 250}, QStringLiteral("COUNTY_NAME"), kBold);
    group.addLabel(QStringLiteral("lblGroupDistrictId"), {0, 330, 1100, 250}, QStringLiteral("District ID"), kBold);
    group.addLabel(QStringLiteral("lblGroupDistrictName"), {1250, 330, 3000, 250}, QStringLiteral("District Name"), kBold);

    ReportSection& detail = body();
    detail.setHeight(300);
    // Uses the same table as the headings, so each value falls under its caption. Columns with an
    // empty format, the name and the date, get no number format.
    for (const Column& c : columnsOf(formNo))
        detail.addField(QStringLiteral("txt") + c.field, {c.left, 20, c.width, 250}, c.field, kPlain, c.align).format =
            c.format;

    ReportSection& groupFooter = addSection(ReportSection::Kind::GroupFooter, QStringLiteral("Section7"), 400);
    groupFooter.addLine(QStringLiteral("Line5"), {0, 30, kWidth, 15});
    // On form 110 the group total has no separate pattern for negatives, so they carry a minus
    // sign instead of the brackets used in the detail lines.
    addSum(groupFooter, "sumGroupAda", QStringLiteral("ADA Total"), formNo,
           formNo == 110 ? QStringLiteral("#,##0.00") : kAmount, 90);

    // Form 110 ends with its group totals; everything below concerns the county total only.
    if (formNo == 110)
        return;
    ReportSection& total = closing();
    total.addLine(QStringLiteral("Line6"), {0, 30, kWidth, 15});
    // County totals print without thousands separators, so 1234.5 appears as 1234.50. Form 112
    // puts negatives in brackets, while form 111 has a single pattern.
    addSum(total, "sumCountyAda", QStringLiteral("County Total"), formNo,
           formNo == 111 ? QStringLiteral("0.00") : QStringLiteral("0.00;(0.00)"), 90);
    total.addLine(QStringLiteral("Line7"), {0, 380, kWidth, 15});
    total.setHeight(420);
}
