/*
 * Supplies the parts a summary branch puts together: a WHERE fragment with its bound values,
 * heading names from TKM_LEAS, select-list columns, and the loop that prints each section as its
 * own report. The scope and the LEA come from the logon values in gGlobal(), while the period text
 * and the year in the version label come from the window passed in. printSections joins the parts:
 * it groups the rows, has label fill the captions and lets the caller adjust the report before it
 * is printed.
 */
#include "printing/SummaryFrame.h"

#include "app/Product.h"
#include "app/clsGlobalParam.h"
#include "data/clsDataAccess.h"
#include "printing/PrintState.h"
#include "printing/ReportFormat.h"
#include "printing/ReportFrame.h"
#include "printing/ReportOutput.h"
#include "printing/ShapedRecordset.h"

namespace {

void setCaption(Report& r, const char* section, const char* control, const QString& text)
{
    r.control(QString::fromLatin1(section), QString::fromLatin1(control)).setCaption(text);
}

} // namespace

void SummaryFrame::log(const QString& displayName, int tabs, const QString& outcome)
{
    printState().PrintStatusText +=
        QStringLiteral("\t") + displayName + QString(tabs, QLatin1Char('\t')) + outcome + QStringLiteral("\r\n\r\n");
}

// Each condition is added together with its value, because the values are bound by position. Group
// 4 passes both tests and gets year, period, county, district and school; group 3 stops at the
// district, and other groups at the county.
SummaryFrame::Scope SummaryFrame::logonScope(const QString& prefix)
{
    const clsGlobalParam& g = gGlobal();
    Scope scope{QStringLiteral("%1FISCAL_YEAR = ? AND %1PERIOD_ID = ? AND %1COUNTY_ID = ?").arg(prefix),
                {g.ReportYear, g.ReportPeriod, g.lnglogonCounty}};
    if (g.LogonUserGroup == 3 || g.LogonUserGroup == 4) {
        scope.sql += QStringLiteral(" AND %1SCHOOL_DISTRICT_ID = ?").arg(prefix);
        scope.values << g.lnglogonDistrict;
    }
    if (g.LogonUserGroup == 4) {
        scope.sql += QStringLiteral(" AND %1SCHOOL_ID = ?").arg(prefix);
        scope.values << g.lnglogonSchool;
    }
    return scope;
}

SummaryFrame::Heading SummaryFrame::logonLea(Database& db)
{
    const clsGlobalParam& g = gGlobal();
    // The codes come from the logon, so the heading still has them when the LEA list has no
    // matching row; only the names stay empty.
    Heading h{g.lnglogonCounty, QString(), g.lnglogonDistrict, QString()};
    Recordset lea = clsDataAccess::read(db,
                                        QStringLiteral("SELECT COUNTY_NAME, SCHOOL_DISTRICT_NAME FROM TKM_LEAS WHERE FISCAL_YEAR = ?"
                                                       " AND COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = 0"),
                                        {g.ReportYear, g.lnglogonCounty, g.lnglogonDistrict});
    if (lea.RecordCount() > 0) {
        lea.MoveFirst();
        h.countyName = ReportFormat::text(lea.value(QStringLiteral("COUNTY_NAME")));
        h.districtName = ReportFormat::text(lea.value(QStringLiteral("SCHOOL_DISTRICT_NAME")));
    }
    return h;
}

void SummaryFrame::label(Report& r, const SummaryPrinter::Program& p, const clsGlobalParam& window, const Heading& h)
{
    setCaption(r, "Section1", "lblFormName", p.title);
    setCaption(r, "Section1", "LBLFISCALYEAR", ReportFrame::fiscalYearLine(gGlobal().FiscalYearText));
    setCaption(r, "Section1", "LBLPERIOD", window.PeriodText);
    setCaption(r, "Section1", "lblCountyID", ReportFormat::number(h.countyId, QStringLiteral("00")));
    setCaption(r, "Section1", "lblCountyName", QStringLiteral("County: ") + h.countyName);
    // Tests whether a district code was given at all, not its value: a code of 0 still prints.
    if (h.districtId.isValid()) {
        setCaption(r, "Section1", "lblDistrictName", QStringLiteral("District: ") + h.districtName);
        setCaption(r, "Section1", "lblDistrictID", ReportFormat::text(h.districtId));
    }
    setCaption(r, "Sec45", "lblVersion", QStringLiteral("%1-%2").arg(window.ReportYear).arg(versionText()));
    setCaption(r, "Sec45", "label13", ReportFrame::productLine());
    r.Caption = p.displayName;
}

// The text starts with a comma, so it must follow at least one select item. A null on one side
// counts as 0 in the total: 3 elementary and null high give 3, while the high field itself stays
// null.
QString SummaryFrame::totalledColumns(const std::vector<SummarySection>& sections, const QString& prefix)
{
    QString sql;
    for (const SummarySection& s : sections)
        for (const SummaryColumn& c : s.columns)
            sql += QStringLiteral(", %4%1, %4%2, COALESCE(%4%1, 0) + COALESCE(%4%2, 0) AS %3").arg(c.elementary, c.high, c.total, prefix);
    return sql;
}

bool SummaryFrame::printSections(const std::vector<SummarySection>& sections, const Recordset& rows,
                                 const Grouping& grouping, const SummaryPrinter::Program& p,
                                 const clsGlobalParam& window, const Heading& h,
                                 const std::function<void(Report&)>& adjust)
{
    bool printed = false;
    for (const SummarySection& section : sections) {
        rptSummary report(section, grouping.lines, grouping.keyFields);
        report.setDataSource(ShapedRecordset::group(rows, grouping.keys, QStringLiteral("Command1")));
        label(report, p, window, h);
        // Runs after label, so an adjustment can replace a standard caption.
        if (adjust)
            adjust(report);
        // The print call stands first so that || cannot skip it once an earlier section has
        // printed.
        printed = reportOutput().print(report) || printed;
    }
    return printed;
}
