/*
 * Builds the attendance status report from counts of saved rows per LEA and form number. The
 * fields are named by form number: boundForms() decides which numbers are queried, and
 * bindColumns() ties the report's boxes to them or hides the boxes. The logon's scope in the
 * global parameters chooses the data, while the headings come from the window's own parameters.
 */
#include "printing/AttendanceStatus.h"

#include "app/Product.h"
#include "app/clsGlobalParam.h"
#include "framework/StatusStore.h"
#include "printing/ReportFrame.h"
#include "printing/ShapedRecordset.h"
#include "printing/rptStatus.h"

#include <QSet>

namespace {

const QString kDetail = QStringLiteral("Section1");

// Every form number a program box can be bound to.
std::vector<int> boundForms()
{
    std::vector<int> forms;
    // Keeps each form number once and in column order, even when several columns share a field.
    QSet<int> seen;
    for (const rptStatus::Column& c : rptStatus::columns()) {
        const int form = QString::fromLatin1(c.field).toInt();
        if (!seen.contains(form))
            forms.push_back(form);
        seen.insert(form);
    }
    // These are the numbers that bindColumns() can bind at run time. A number newly bound there
    // has to be added here too, or its box would name a field that was not asked for.
    for (int form : {24, 41, 45, 47, 48, 49, 50, 55})
        if (!seen.contains(form))
            forms.push_back(form);
    return forms;
}

// The scope of the logon identity: a county office's county, anyone else's district.
StatusStore::Scope scopeOf(const clsGlobalParam& g)
{
    return {g.ReportYear, g.ReportPeriod, g.lnglogonCounty, g.LogonUserGroup == 2 ? 0 : g.lnglogonDistrict};
}

} // namespace

// Works in three steps: charter and county-office boxes by the number of schools and the logon
// group, then the boxes that depend on the period, then the corrected periods. Binding does not
// make a box visible again, so the method expects a freshly made report.
void AttendanceStatus::bindColumns(Report& report, int schools, int period, int logonGroup, Corrected corrected)
{
    auto box = [&report](const char* name) -> ReportControl& { return report.control(kDetail, QString::fromLatin1(name)); };
    auto bind = [&box](const char* name, int form) { box(name).setDataField(QString::number(form)); };
    auto hide = [&box](const char* name) { box(name).setVisible(false); };
    const bool charters = schools > 1;
    if (charters) {
        bind("txt45", 45);
        // Box names and form numbers part here: txt49 shows form 41, while form 49 goes to
        // txtBGCOE.
        bind("txt49", 41);
        bind("txt50", 50);
        if (logonGroup == 2) {
            bind("txtCOOPCHart", 47);
            bind("txtBGCOE", 49);
            bind("txtCOERL", 55);
        } else {
            for (const char* name : {"txtCOOPCHart", "txtBGCOE", "txtCOERL"})
                hide(name);
        }
    } else {
        for (const char* name : {"txt45", "txt48", "txt49", "txt50", "txtCOOPCHart", "txtBGCOE", "txtCOERL"})
            hide(name);
    }
    if (period == 2)
        bind("txt24", 24);
    else
        hide("txt24");
    // Needs both conditions: with several schools the box is bound in periods 1 and 2 and hidden
    // in period 3; with one school or none it is hidden in every period.
    if (period != 3 && charters)
        bind("txt48", 48);
    else
        hide("txt48");
    // The corrected periods come last because they overrule the choices above: in period 2 txt24
    // is bound first and then hidden again if the annual correction is marked.
    if (corrected.p2) {
        hide("txtROCP");
        hide("txt28");
    }
    if (corrected.annual) {
        hide("txt24");
        hide("txt48");
    }
}

std::unique_ptr<Report> AttendanceStatus::build(Database& db, const clsGlobalParam& window, Corrected corrected)
{
    const clsGlobalParam& g = gGlobal();
    StatusStore status(db);
    const StatusStore::Scope scope = scopeOf(g);
    auto report = std::make_unique<rptStatus>();
    report->setDataSource(
        ShapedRecordset::group(status.recordCounts(scope, boundForms()), {QStringLiteral("SCHOOL_DISTRICT_ID")},
                               QStringLiteral("Command1")));
    // The number of schools is counted over the same scope as the rows, so the charter boxes agree
    // with the data shown.
    bindColumns(*report, status.schoolsWithRows(scope), g.ReportPeriod, g.LogonUserGroup, corrected);
    report->control(QStringLiteral("Section2"), QStringLiteral("lblCountyName")).setCaption(window.CountyName);
    report->control(QStringLiteral("Section2"), QStringLiteral("lblFiscalYear")).setCaption(window.FiscalYearText);
    report->control(QStringLiteral("Section2"), QStringLiteral("lblperiod")).setCaption(window.PeriodText);
    report->control(QStringLiteral("Section3"), QStringLiteral("lblVersion"))
        .setCaption(QStringLiteral("%1-%2").arg(window.ReportYear).arg(versionText()));
    report->control(QStringLiteral("Section3"), QStringLiteral("Label19")).setCaption(ReportFrame::productLine());
    report->Width = 740;
    report->Height = 520;
    return report;
}
