/*
 * Prints the rows of an edit check as a report and shows it in a preview. The constructor lays out
 * the sections with placeholder captions and two hidden detail fields; Init then writes the
 * captions from the parameter object and decides by form which fields appear. show ties the steps
 * together: it sets the parameter object, sorts and binds the rows, calls Init and opens the
 * preview. Init must run after GParam is set and before the preview, or the placeholders would be
 * printed.
 */
#include "printing/rptErrorLog.h"

#include "app/Product.h"
#include "app/clsGlobalParam.h"
#include "printing/ReportFormat.h"
#include "printing/ReportFrame.h"
#include "printing/ReportOutput.h"

// Groups the rows by where clause, then by county, district, line and column. Line_Name2 serves
// for sorting alone: the detail prints LINE_NAME, so the line order follows a value the reader
// does not see.
const QString rptErrorLog::kSortOrder = QStringLiteral("Where_Clause, Res_County_ID, Res_School_District_ID,Line_Name2,Column_No ");

namespace {
// The constructor creates these sections and Init looks controls up in them by the same constants,
// so a section name needs changing in one place. The numbers do not follow the page order: the
// detail is Section1, the page header Section2.
const QString kHeader = QStringLiteral("Section2");
const QString kDetail = QStringLiteral("Section1");
const QString kFooter = QStringLiteral("Section3");
} // namespace

rptErrorLog::rptErrorLog() : Report(QStringLiteral("rptErrorLog"))
{
    const ReportFont plain{QStringLiteral("Arial"), 9, false};
    const ReportFont bold{QStringLiteral("Arial"), 9, true};
    addSection(ReportSection::Kind::ReportHeader, QStringLiteral("Section4"), 0);

    ReportSection& head = addSection(ReportSection::Kind::PageHeader, kHeader, 2100);
    head.addLabel(QStringLiteral("lblTitle"), {144, 0, 9927, 280}, QStringLiteral("Edit Check Report"), {QStringLiteral("Arial"), 11, true}, Qt::AlignHCenter);
    head.addLabel(QStringLiteral("lblFormName"), {144, 288, 9927, 280}, QStringLiteral("lblFormName"), bold, Qt::AlignHCenter).wordWrap = true;
    head.addLine(QStringLiteral("Line1"), {144, 720, 9936, 45});
    head.addLabel(QStringLiteral("lblCountyName"), {144, 864, 6048, 250}, QString(), bold);
    head.addLabel(QStringLiteral("lblFiscalYear"), {6480, 864, 3600, 250}, QStringLiteral("lblFiscalYear"), bold, Qt::AlignRight);
    head.addLabel(QStringLiteral("lblDistrictName"), {144, 1152, 8064, 250}, QString(), bold);
    head.addLabel(QStringLiteral("lblPeriod"), {7344, 1152, 2736, 250}, QStringLiteral("lblPeriod"), bold, Qt::AlignRight);
    head.addLabel(QStringLiteral("lblCDSCode"), {144, 1440, 1440, 250}, QStringLiteral("CDS CODE"), bold);
    head.addLabel(QStringLiteral("lblCountyID"), {1584, 1440, 570, 250}, QString(), bold);
    head.addLabel(QStringLiteral("lblDistrictID"), {2160, 1440, 870, 250}, QString(), bold);
    head.addLabel(QStringLiteral("lblSchoolID"), {3024, 1440, 1440, 250}, QString(), bold);
    head.addLine(QStringLiteral("Line2"), {144, 1700, 9936, 30});
    head.addLabel(QStringLiteral("lblLineNo"), {144, 1750, 855, 250}, QStringLiteral("Line No"), bold);
    head.addLabel(QStringLiteral("lblFieldCaption"), {1584, 1750, 1440, 250}, QStringLiteral("Field Caption"), bold);
    head.addLabel(QStringLiteral("lblType"), {4176, 1750, 570, 250}, QStringLiteral("Type"), bold);
    head.addLabel(QStringLiteral("lblMessage"), {4896, 1750, 2445, 250}, QStringLiteral("Message"), bold);
    head.addLabel(QStringLiteral("lblComments"), {8640, 1750, 1437, 250}, QStringLiteral("Comments/Note"), bold);
    head.addLine(QStringLiteral("Line3"), {144, 2016, 9936, 30});

    ReportSection& detail = addSection(ReportSection::Kind::Detail, kDetail, 900);
    detail.addField(QStringLiteral("Text6"), {144, 0, 1008, 250}, QStringLiteral("RES_COUNTY_ID"), plain);
    detail.addField(QStringLiteral("Text7"), {1152, 0, 1440, 250}, QStringLiteral("RES_SCHOOL_DISTRICT_ID"), plain);
    // Text8 and Text9 share the same position and both start hidden. Init shows one or neither of
    // them, depending on the form number, but never both.
    detail.addField(QStringLiteral("Text8"), {144, 0, 8000, 250}, QStringLiteral("SCHOOL_ID"), plain).visible = false;
    ReportControl& where = detail.addField(QStringLiteral("Text9"), {144, 0, 9660, 250}, QStringLiteral("WHERE_CLAUSE"), plain);
    where.visible = false;
    detail.addField(QStringLiteral("Text1"), {144, 432, 576, 250}, QStringLiteral("LINE_NAME"), plain).wordWrap = true;
    detail.addField(QStringLiteral("Text3"), {864, 432, 576, 250}, QStringLiteral("column_no"), plain);
    detail.addField(QStringLiteral("Text2"), {1584, 432, 2592, 250}, QStringLiteral("CAPTION"), plain).wordWrap = true;
    // Prints the type code as it is stored. The notes in the page footer explain the codes E and W
    // to the reader.
    detail.addField(QStringLiteral("Text5"), {4320, 432, 288, 250}, QStringLiteral("ERROR_TYPE"), plain);
    detail.addField(QStringLiteral("Text4"), {4896, 432, 3744, 250}, QStringLiteral("Error_msg"), plain).wordWrap = true;

    ReportSection& foot = addSection(ReportSection::Kind::PageFooter, kFooter, 2000);
    foot.addLine(QStringLiteral("Line4"), {144, 144, 9936, 45});
    foot.addLabel(QStringLiteral("lblNote"), {144, 288, 2730, 250}, QStringLiteral("Note:"), bold);
    foot.addLabel(QStringLiteral("lblNote1"), {720, 288, 8775, 250},
                  QStringLiteral(" 1. Error ( Type E ) message(s)  will stop you from Exporting data."), plain);
    foot.addLabel(QStringLiteral("lblNote2"), {720, 576, 8775, 250},
                  QStringLiteral(" 2. Warning ( Type W ) message(s) will not stop you from Exporting data."), plain);
    foot.addLabel(QStringLiteral("lblAgency"), {144, 1008, 5184, 250}, QStringLiteral("Veldrane"), bold);
    foot.addLabel(QStringLiteral("label4"), {144, 1296, 5184, 250}, QStringLiteral("Brindlecourt"), bold);
    foot.addLabel(QStringLiteral("lblVersion"), {144, 1728, 1440, 250}, QStringLiteral("lblVersion"), plain);
    // Shares its line with the version on the left and the print stamp on the right. The box spans
    // that whole line, from 144 to 9504, so the centred page number stands in the middle between
    // them.
    foot.addLabel(QStringLiteral("lblPageNumber"), {144, 1728, 9360, 250}, QStringLiteral("Page %p of %P"), plain, Qt::AlignHCenter);
    foot.addLabel(QStringLiteral("lblPrinted"), {7344, 1728, 2160, 250}, QStringLiteral("%d  %T"), plain, Qt::AlignRight);

    addSection(ReportSection::Kind::ReportFooter, QStringLiteral("Section5"), 0);
}

// Fills the captions from GParam and throws ReportError if it is null. It switches fields on or
// off for the current form but does not restore what an earlier call changed, so a report object
// should serve one form; show creates a new one per call.
void rptErrorLog::Init()
{
    if (!GParam)
        throw ReportError(QStringLiteral("The edit check report has no form to describe."));
    const clsGlobalParam& gp = *GParam;
    // Both helpers return a reference to the control inside the report, so setting a caption or
    // visibility through them changes what is printed.
    auto label = [this](const char* name) -> ReportControl& { return control(kHeader, QString::fromLatin1(name)); };
    auto box = [this](const char* name) -> ReportControl& { return control(kDetail, QString::fromLatin1(name)); };

    // The county number is padded to two digits, so 7 prints as 07, while the district number
    // below is written without padding.
    label("lblCountyID").setCaption(ReportFormat::number(gp.CountyID, QStringLiteral("00")));
    label("lblCountyName").setCaption(QStringLiteral("County: ") + gp.CountyName);
    label("lblDistrictID").setCaption(QString::number(gp.DistrictID));
    const QString district = QStringLiteral("District: ") + gp.DistrictName;
    // Forms matched by name that show the district without the school. Their branch leaves
    // lblSchoolID alone, and it stays blank because the constructor gave it an empty caption.
    const QStringList districtForms = {QStringLiteral("DistrictSchoolRevenueLimitK12"), QStringLiteral("BRL_SD_NSES_ADA"),
                                       QStringLiteral("BRL_SD_NSHS_ADA"), QStringLiteral("BRL_SD_NSCHS_ADA")};
    // Forms matched by number that also show just the district in the header. Of these, 95 shows
    // SCHOOL_ID in the detail rows and 100, 101 and 400 show WHERE_CLAUSE; 102 gets no extra
    // detail field.
    const QList<int> hiddenSchoolForms = {95, 100, 101, 102, 400};
    // The order of the tests matters. A school id of 0 means that there is no school to print,
    // whatever the form is; the two form lists come next, and just the remaining forms print the
    // padded school number and add the school name after the district.
    if (gp.SchoolId == 0) {
        label("lblSchoolID").setCaption(QString());
        label("lblDistrictName").setCaption(district);
    } else if (districtForms.contains(gp.formname)) {
        label("lblDistrictName").setCaption(district);
    } else if (hiddenSchoolForms.contains(gp.FormNo)) {
        label("lblSchoolID").setVisible(false);
        label("lblDistrictName").setCaption(district);
    } else {
        label("lblSchoolID").setCaption(ReportFormat::number(gp.SchoolId, QStringLiteral("0000000")));
        label("lblDistrictName").setCaption(district + QStringLiteral(" :  ") + gp.SchoolName);
    }

    if (gp.FormNo == 95)
        box("Text8").setVisible(true);
    else if (gp.FormNo == 100 || gp.FormNo == 101 || gp.FormNo == 400)
        box("Text9").setVisible(true);
    // Form 89 prints no identifying line: county, district, school and where clause are all
    // switched off, which leaves the line with the error itself.
    if (gp.FormNo == 89)
        for (const char* name : {"Text6", "Text7", "Text8", "Text9"})
            box(name).setVisible(false);
    // Form 45 shows the where clause in the detail but is in neither header list, so it can still
    // print the school in the page header.
    if (gp.FormNo == 45)
        box("Text9").setVisible(true);

    label("lblFormName").setCaption(gp.FormDisplayTitle);
    label("lblPeriod").setCaption(gp.PeriodText);
    label("lblFiscalYear").setCaption(ReportFrame::fiscalYearLine(gp.FiscalYearText));
    control(kFooter, QStringLiteral("lblVersion")).setCaption(QStringLiteral("%1-%2").arg(gp.ReportYear).arg(versionText()));
    control(kFooter, QStringLiteral("label4")).setCaption(ReportFrame::productLine(false));
    // Joins the five parts with a backslash between spaces. An empty part keeps its separators, so
    // the position of the others stays the same.
    Caption = QStringList{gp.FormDisplayName, gp.FiscalYearText, gp.PeriodText, gp.CountyName, gp.DistrictName}.join(QStringLiteral(" \\ "));
    Width = 740;
    Height = 520;
}

void rptErrorLog::show(Recordset errors, const clsGlobalParam& screen)
{
    rptErrorLog report;
    report.setOrientation(QPageLayout::Portrait);
    // The report keeps a plain pointer and does not own the object. That is enough here, because
    // screen outlives the local report.
    report.GParam = &screen;
    // Sorting has to come before the rows are moved into the report; after the move, errors must
    // not be used again.
    errors.setSort(kSortOrder);
    report.setDataSource(std::move(errors));
    report.Init();
    reportOutput().preview(report);
}
