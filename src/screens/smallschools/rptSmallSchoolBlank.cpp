/*
 * Builds the paper form to be filled in by hand on top of the common entry form report. One table
 * of columns, chosen by form number, places both the headings and the writing lines, so the two
 * stay aligned. The footer it inherits is moved down to make room for a total line above it.
 */
#include "screens/smallschools/rptSmallSchoolBlank.h"

#include "screens/smallschools/SmallSchoolForms.h"

#include <vector>

namespace {

constexpr int kWidth = 10800;
const ReportFont kBold{QStringLiteral("Arial"), 9, true};

} // namespace

QString rptSmallSchoolBlank::designerName(int formNo)
{
    return QStringLiteral("rpt") + SmallSchoolForms::table(formNo);
}

rptSmallSchoolBlank::rptSmallSchoolBlank(int formNo) : EntryFormReport(designerName(formNo), kWidth)
{
    struct Writing {
        QString heading;
        int left;
        int width;
    };
    // Form 110 has a fifth column for the date, so its code, name and ADA columns are narrower
    // than on the other forms.
    const std::vector<Writing> columns =
        formNo == 110 ? std::vector<Writing>{{QStringLiteral("School Code"), 256, 1170}, {QStringLiteral("School Name"), 1696, 3330}, {QStringLiteral("Date"), 5296, 1026},
                                             {SmallSchoolForms::staffHeading(formNo), 6880, 1026}, {QStringLiteral("ADA"), 8752, 1026}}
                      : std::vector<Writing>{{QStringLiteral("School Code"), 256, 1890}, {QStringLiteral("School Name"), 2272, 4338},
                                             {SmallSchoolForms::staffHeading(formNo), formNo == 111 ? 7168 : 7312, 1026}, {QStringLiteral("ADA"), 8752, 1314}};
    ReportSection& header = section(QStringLiteral("Section1"));
    const int top = 1560;
    for (const Writing& w : columns) {
        ReportControl& h = header.addLabel(QStringLiteral("lblHead") + QString::number(w.left), {w.left, top, w.width, 700},
                                           w.heading, kBold, Qt::AlignHCenter);
        h.wordWrap = true;
    }
    header.setHeight(top + 760);

    ReportSection& detail = body();
    // The lines are 432 apart: the first lies at 411, the last (k = 22) at 9915, and the section
    // ends one step later at 10347. The loop bound and the height must change together. Names
    // combine row and left edge, as in Line0_256, to stay distinct.
    for (int k = 0; k < 23; ++k)
        for (const Writing& w : columns)
            detail.addLine(QStringLiteral("Line%1_%2").arg(k).arg(w.left), {w.left, 411 + 432 * k, w.width, 15});
    detail.setHeight(411 + 432 * 23);

    ReportSection& footer = section(QStringLiteral("Sec45"));
    const int shift = 400;
    // Runs before the total is added, or the total would be shifted too. The total ends at 290 and
    // its rule at 305, within the 400 gained.
    for (const ReportControl& c : std::vector<ReportControl>(footer.controls()))
        footer.find(c.name)->geometry.translate(0, shift);
    footer.addLabel(QStringLiteral("lblAdaTotal"), {6000, 40, 2600, 250},
                    QString::fromLatin1(formNo == 110 ? "Ada Total" : "ADA Total"), kBold, Qt::AlignRight);
    if (formNo != 110)
        footer.addLine(QStringLiteral("lineAdaTotal"), {8784, 290, formNo == 111 ? 1280 : 1287, 15});
    footer.setHeight(footer.height() + shift);
}
