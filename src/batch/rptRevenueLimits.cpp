/*
 * Lays out and fills the printed list of revenue limit figures. The constructor places the fixed
 * page header, one detail line bound to the recordset's columns by name, and the page footer. The
 * captions that depend on the logon stay empty until fill sets them and binds the data, so fill
 * has to run before the report is printed. Both steps find a control by its section and control
 * name.
 */
#include "batch/rptRevenueLimits.h"

#include "app/clsGlobalParam.h"
#include "batch/BatchChain.h"
#include "printing/ReportFrame.h"

namespace {
// fill looks the controls up under these section names, so the layout and the lookups share the
// constants.
const QString kHeader = QStringLiteral("PageHeader");
const QString kDetail = QStringLiteral("Detail");
const QString kFooter = QStringLiteral("PageFooter");
// Right edge of the layout. Controls that end there derive their width from it: the amount starts
// at 9300 and is 10800 - 9300 = 1500 wide.
constexpr int kRight = 10800;
}

rptRevenueLimits::rptRevenueLimits(BatchType type) : Report(QStringLiteral("rptRevenueLimits"))
{
    const ReportFont plain{QStringLiteral("Arial"), 9, false};
    const ReportFont bold{QStringLiteral("Arial"), 9, true};
    const bool charter = type == BatchType::Charter;
    setOrientation(QPageLayout::Portrait);

    ReportSection& head = addSection(ReportSection::Kind::PageHeader, kHeader, 1500);
    // The title comes from the batch type's entry in BatchChain, as does the title of
    // frmRevenueLimitReport.
    head.addLabel(QStringLiteral("lblTitle"), {0, 0, kRight, 300}, BatchChain::spec(type).logTitle,
                  {QStringLiteral("Arial"), 11, true}, Qt::AlignHCenter);
    head.addLabel(QStringLiteral("lblCounty"), {0, 420, 5400, 250}, QString(), bold);
    head.addLabel(QStringLiteral("lblFiscalYear"), {5400, 420, kRight - 5400, 250}, QString(), bold, Qt::AlignRight);
    head.addLabel(QStringLiteral("lblPeriod"), {5400, 700, kRight - 5400, 250}, QString(), bold, Qt::AlignRight);
    head.addLine(QStringLiteral("Line1"), {0, 1040, kRight, 30});
    // The heading and the field txtLea below follow the same charter test; changing one without
    // the other would put a wrong heading over the numbers.
    head.addLabel(QStringLiteral("lblLea"), {0, 1110, 900, 250}, charter ? QStringLiteral("School") : QStringLiteral("District"), bold);
    head.addLabel(QStringLiteral("lblName"), {1000, 1110, 2500, 250}, QStringLiteral("Name"), bold);
    head.addLabel(QStringLiteral("lblCalculation"), {3600, 1110, 3300, 250}, QStringLiteral("Calculation"), bold);
    head.addLabel(QStringLiteral("lblFigure"), {7000, 1110, 2200, 250}, QStringLiteral("Figure"), bold);
    head.addLabel(QStringLiteral("lblAmount"), {9300, 1110, kRight - 9300, 250}, QStringLiteral("Amount"), bold, Qt::AlignRight);
    head.addLine(QStringLiteral("Line2"), {0, 1400, kRight, 30});

    // The fields repeat the left edges and widths of the header labels, so a column has to be
    // moved in both places. Name ends at 1000 + 2500 = 3500 and Calculation starts at 3600.
    ReportSection& detail = addSection(ReportSection::Kind::Detail, kDetail, 300);
    ReportControl& lea = detail.addField(QStringLiteral("txtLea"), {0, 0, 900, 250},
                                         charter ? QStringLiteral("SCHOOL_ID") : QStringLiteral("DISTRICT_ID"), plain);
    if (charter)
        lea.format = QStringLiteral("0000000");
    // The three text columns may wrap, because names and step titles can be longer than their
    // column.
    detail.addField(QStringLiteral("txtName"), {1000, 0, 2500, 250}, QStringLiteral("LEA_NAME"), plain).wordWrap = true;
    detail.addField(QStringLiteral("txtCalculation"), {3600, 0, 3300, 250}, QStringLiteral("CALCULATION"), plain).wordWrap = true;
    detail.addField(QStringLiteral("txtFigure"), {7000, 0, 2200, 250}, QStringLiteral("FIGURE"), plain).wordWrap = true;
    detail.addField(QStringLiteral("txtAmount"), {9300, 0, kRight - 9300, 250}, QStringLiteral("AMOUNT"), plain, Qt::AlignRight);

    ReportSection& foot = addSection(ReportSection::Kind::PageFooter, kFooter, 600);
    foot.addLine(QStringLiteral("Line3"), {0, 100, kRight, 30});
    foot.addLabel(QStringLiteral("lblProduct"), {0, 250, 3600, 250}, QString(), plain);
    // The percent marks stay in the caption as placeholders; fill does not replace them.
    foot.addLabel(QStringLiteral("lblPageNumber"), {3600, 250, 3600, 250}, QStringLiteral("Page %p of %P"), plain, Qt::AlignHCenter);
    foot.addLabel(QStringLiteral("lblPrinted"), {7200, 250, kRight - 7200, 250}, QStringLiteral("%d  %T"), plain, Qt::AlignRight);
}

void rptRevenueLimits::fill(Recordset figures, const clsGlobalParam& param)
{
    // The names have to match those given in the constructor, as nothing checks them at compile
    // time.
    control(kHeader, QStringLiteral("lblCounty")).setCaption(QStringLiteral("County: ") + param.CountyName);
    control(kHeader, QStringLiteral("lblFiscalYear")).setCaption(ReportFrame::fiscalYearLine(param.FiscalYearText));
    control(kHeader, QStringLiteral("lblPeriod")).setCaption(param.PeriodText);
    control(kFooter, QStringLiteral("lblProduct")).setCaption(ReportFrame::productLine(false));
    // The report's own caption repeats the printed title, so the wording is kept in one place.
    Caption = control(kHeader, QStringLiteral("lblTitle")).caption;
    setDataSource(std::move(figures));
}
