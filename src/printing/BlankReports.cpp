/*
 * Prints empty entry forms for each pair of LEA and program and returns a text log. run() walks
 * the pairs and loggedTurn() turns most failures into a log line, while turn() picks one of three
 * ways: the entry screen's own print, a blank print registered for the program, or a report fed
 * with one made-up row. For the last way blankRow() builds the query, designerFor() the layout and
 * fillHeader() the heading. A Failure passes through all of them and ends the run.
 */
#include "printing/BlankReports.h"

#include "app/Product.h"
#include "app/clsGlobalParam.h"
#include "data/DbError.h"
#include "data/clsDataAccess.h"
#include "data/clsMyCollection.h"
#include "data/clsTableCols.h"
#include "printing/PrintEntryScreenReport.h"
#include "printing/ProgramPrints.h"
#include "printing/ReportFactory.h"
#include "printing/ReportFormat.h"
#include "printing/ReportFrame.h"
#include "printing/ReportOutput.h"
#include "printing/RunLog.h"

#include <QStringList>

namespace {

const QString kTitle = QStringLiteral("Section1");

// Doubles quotation marks inside the name, as SQL asks of a quoted identifier: a"b becomes "a""b".
QString quoted(const QString& name)
{
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

// The designer of a program's blank form; null when it is not built yet.
std::unique_ptr<Report> designerFor(const BlankReports::Program& p, const BlankReports::Lea& lea, bool noLea)
{
    const QString upper = p.formName.toUpper();
    // This form has two layouts: its own for unified districts and for a page without an LEA, and
    // rptATT_CS_BG_E for every other type of district.
    if (upper == QLatin1String("ATT_CS_BG_U"))
        return noLea || lea.districtType == QLatin1String("UNIFIED") ? ReportFactory::GetReport(p.formName)
                                                                      : ReportFactory::create(QStringLiteral("rptATT_CS_BG_E"));
    // Programs whose blank layout is named here rather than left to GetReport(). The keys are
    // compared with the upper-case form name and so have to be written in capitals.
    const std::pair<const char*, const char*> blankLayouts[] = {
        {"CS_BA", "rptCS_BA_Blank"},          {"BRL_SD_CSP_NEW", "rptJ7_1TO3_BLANK"},
        {"ROCPSCHOOL", "rptRocpSchool"},      {"ROCPSCHOOLREVLOCAL", "rptRocpSchoolBlank"},
        {"ROCPDISTRICT", "rptRocpDistrict"},
        {"BRL_SD_NSCHS_ADA", "rptBRL_SD_NSCHS_ADA"}, {"BRL_SD_NSES_ADA", "rptBRL_SD_NSES_ADA"},
        {"BRL_SD_NSHS_ADA", "rptBRL_SD_NSHS_ADA"}};
    for (const auto& [form, designer] : blankLayouts)
        if (upper == QLatin1String(form))
            return ReportFactory::create(QString::fromLatin1(designer));
    return ReportFactory::GetReport(p.formName);
}

// The values in params match the question marks in sql by position, so whoever adds a mark has to
// add its value at the same point.
struct Query {
    QString sql;
    QVariantList params;
};

// One row: the program's columns (the LEA's keys, the SELPA location and the
// licence codes the form needs, every other column empty), the answers a new
// row would give, and the LEA list's row of the LEA (empty without an LEA).
Query blankRow(Database& db, const BlankReports::Program& p, const BlankReports::Lea& lea, bool noLea)
{
    const clsGlobalParam& g = gGlobal();
    const QStringList columns = clsTableCols::columnsOf(db, p.formName).toStringList();
    // A program without known columns cannot give a row. This is thrown as a Failure, which
    // loggedTurn() lets through, so the whole run ends.
    if (columns.isEmpty())
        throw BlankReports::Failure("Selectable columns are not defined for this entry screen or entry screen not implemented");
    Query q;
    QStringList items;
    for (const QString& c : columns) {
        // Stays invalid for a column not named below, and is then bound as NULL, which leaves the
        // column empty in the row.
        QVariant value;
        if (c == QLatin1String("COUNTY_ID"))
            value = g.CountyID;
        else if (c == QLatin1String("SCHOOL_DISTRICT_ID"))
            value = lea.district;
        else if (c == QLatin1String("PERIOD_ID"))
            value = g.ReportPeriod;
        else if (c == QLatin1String("FISCAL_YEAR"))
            value = g.ReportYear;
        else if (c == QLatin1String("SCHOOL_ID"))
            value = lea.school;
        else if (c == QLatin1String("SelpaLocation"))
            value = lea.selpaCounty;
        else if (QStringList{"LicenseNumber", "NpsNpaTypeId", "Code", "LCILicenseNumber"}.contains(c))
            value = 213;
        // Each column becomes one mark with its own alias, and its value joins the list in the
        // same step, which keeps both in the same order.
        items << QStringLiteral("? AS ") + quoted(c);
        q.params << value;
    }
    const QString upper = p.formName.toUpper();
    if (upper == QLatin1String("ATT_CS_RL") || upper == QLatin1String("ATTCSBGCOE") || upper == QLatin1String("ATT_CS_BG_U"))
        items << QStringLiteral("'No' AS CEASE");
    if (upper == QLatin1String("ATT_CS_BG_U")) {
        items << QStringLiteral("'Supplemental Instructional Hours and Days of Operation' AS TYPO");
        // This value follows those of the columns and comes before those of the WHERE clause, just
        // as its mark does in the finished statement.
        q.params << (g.DistrictType == QLatin1String("UNIFIED") ? QStringLiteral("Block Grant - Unified")
                                                                 : QStringLiteral("Block Grant - Elementary/High School"));
        items << QStringLiteral("? AS TYPO1");
    }
    // The program's columns may carry the same key names as the LEA list. The aliases with the
    // table's name keep the two apart, and fillHeader() reads the LEA's codes by these aliases.
    items << QStringLiteral("L.COUNTY_ID AS \"tkm_leas.county_id\"") << QStringLiteral("L.SCHOOL_DISTRICT_ID AS \"tkm_leas.school_district_id\"")
          << QStringLiteral("L.SCHOOL_ID AS \"tkm_leas.school_id\"") << QStringLiteral("L.*");
    q.sql = QStringLiteral("SELECT ") + items.join(QStringLiteral(", "));
    if (noLea) {
        // The join condition is never true, so the single row of the subquery comes back with
        // every column of L as NULL. The report still has one row to print.
        q.sql += QStringLiteral(" FROM (SELECT 1) LEFT JOIN TKM_LEAS L ON 0");
    } else {
        // Unlike the join above, this gives no row when the LEA has no open entry in the year;
        // turn() then prints nothing for it.
        q.sql += QStringLiteral(" FROM TKM_LEAS L WHERE L.STAT_TYPE = 'OPEN' AND L.FISCAL_YEAR = ? AND L.COUNTY_ID = ?"
                                " AND L.SCHOOL_DISTRICT_ID = ? AND L.SCHOOL_ID = ? LIMIT 1");
        // The four values of the WHERE clause come last because their marks are the last in the
        // statement.
        q.params << g.ReportYear << lea.county << lea.district << lea.school;
    }
    return q;
}

void setCaption(Report& r, const QString& control, const QString& text)
{
    r.control(kTitle, control).setCaption(text);
}

// The two programs printed on the small high school ROC/P lines.
bool smallHighSchoolRocp(const QString& formName)
{
    return QStringList{"ROCPSCHOOL", "ROCPSCHOOLREVLOCAL"}.contains(formName.toUpper());
}

// The programs whose blank layout replaces their report: their header names
// the district alone and the school without its charter number.
bool dedicated(const QString& formName)
{
    // The first four names are compared as written, the two ROC/P names without regard to case.
    return QStringList{"BRL_SD_NSCHS_ADA", "BRL_SD_NSHS_ADA", "BRL_SD_NSES_ADA", "BRL_SD_CSP_NEW"}.contains(formName)
           || smallHighSchoolRocp(formName);
}

// Fills the title, version and caption first, as they need no LEA. Without an LEA it then writes
// bare labels and returns; with one it reads the row, which must exist.
void fillHeader(Report& r, Recordset& row, const BlankReports::Program& p, bool noLea, const clsGlobalParam& window)
{
    setCaption(r, QStringLiteral("lblFormName"), p.title);
    r.control(QStringLiteral("Sec45"), QStringLiteral("lblVersion"))
        .setCaption(QStringLiteral("%1-%2").arg(window.ReportYear).arg(versionText()));
    r.control(QStringLiteral("Sec45"), QStringLiteral("label4")).setCaption(ReportFrame::productLine());
    r.Caption = QStringList{window.FormDisplayName, window.FiscalYearText, window.PeriodText, window.CountyName, window.DistrictName}
                    .join(QStringLiteral(" \\ "));
    if (noLea) {
        setCaption(r, QStringLiteral("lblDistrictName"), QStringLiteral("District: "));
        setCaption(r, QStringLiteral("lblCountyName"), QStringLiteral("County: "));
        // Eight non-breaking spaces stand where the year would be.
        setCaption(r, QStringLiteral("LBLFISCALYEAR"), QStringLiteral("Fiscal Year:") + QString(8, QChar(0x00A0)));
        r.control(kTitle, QStringLiteral("LBLPERIOD")).setVisible(false);
        return;
    }
    // The caller hands over a row only after checking that there is one, so the first row can be
    // read without a further test.
    row.MoveFirst();
    const QVariant school = row.value(QStringLiteral("tkm_leas.school_id"));
    const QVariant districtName = row.value(QStringLiteral("school_district_name"));
    QString district = QStringLiteral("District: ") + ReportFormat::text(districtName);
    QString schoolCode;
    if (dedicated(p.formName)) {
        // An LEA row without a district name clears the whole line, label included; the other
        // forms keep the label "District: " in that case.
        if (!districtName.isValid())
            district.clear();
        if (school.isValid() && school.toLongLong() != 0)
            schoolCode = ReportFormat::number(school, QStringLiteral("0000000"));
    } else if (school.isValid() && school.toLongLong() > 0) {
        // Other forms add the school to the district's line, as in "District: A : B", and put the
        // charter number after the school's code with two spaces between. School 0 or NULL leaves
        // both out.
        district += QStringLiteral(" : ") + ReportFormat::text(row.value(QStringLiteral("school_name")));
        schoolCode = ReportFormat::number(school, QStringLiteral("0000000")) + QStringLiteral("  ")
                     + ReportFormat::number(row.value(QStringLiteral("charter_no")), QStringLiteral("0000"));
    }
    setCaption(r, QStringLiteral("lblDistrictName"), district);
    setCaption(r, QStringLiteral("lblCountyName"), QStringLiteral("County: ") + ReportFormat::text(row.value(QStringLiteral("county_name"))));
    setCaption(r, QStringLiteral("lblCountyID"), ReportFormat::number(row.value(QStringLiteral("tkm_leas.county_id")), QStringLiteral("00")));
    setCaption(r, QStringLiteral("lblDistrictID"), ReportFormat::text(row.value(QStringLiteral("tkm_leas.school_district_id"))));
    setCaption(r, QStringLiteral("lblSchoolID"), schoolCode);
    setCaption(r, QStringLiteral("LBLFISCALYEAR"), ReportFrame::fiscalYearLine(window.FiscalYearText));
    setCaption(r, QStringLiteral("LBLPERIOD"), window.PeriodText);
    // Undoes the hiding done for a page without an LEA, or by the layout itself.
    r.control(kTitle, QStringLiteral("LBLPERIOD")).setVisible(true);
}

// The forms whose body prints its captions, codes and rules without any value box.
bool bodyBlanked(const QString& formName)
{
    const QString upper = formName.toUpper();
    // The first list is compared without regard to case, the second with the name exactly as
    // written.
    return QStringList{"SCICS", "ATTCSBGCOE", "SECOSTPOOL", "SENPSLCI"}.contains(upper)
           || QStringList{"ATT_CS_BG_U", "ATT_CS_BG_EHS", "ATT_CS_RL"}.contains(formName);
}

QString notPrinted(const QString& reason)
{
    return QStringLiteral(" - Not printed: ") + reason + QStringLiteral("\r\n");
}

// One program of one LEA; the program line of the log.
QString turn(Database& db, const BlankReports::Program& p, const BlankReports::Lea& lea, bool noLea, const clsGlobalParam& window)
{
    const QString line = QStringLiteral("\t") + p.displayName;
    const QString upper = p.formName.toUpper();
    // The two special ways come before blankRow(), which throws for a program without defined
    // columns and would end the run.
    if (upper == QLatin1String("ROCPLOCAL")) {
        // This program prints through its entry screen's report, straight to the printer and
        // marked as blank; a leaHeader of 0 stands for a page without an LEA.
        PrintEntryScreenReport({.CountyID = lea.county, .CountyName = lea.countyName, .DistrictID = lea.district,
                                .DistrictName = lea.districtName, .SchoolId = lea.school, .ReportYear = window.ReportYear,
                                .FiscalYearText = window.FiscalYearText, .ReportPeriod = window.ReportPeriod,
                                .PeriodText = window.PeriodText, .FormNo = p.formNo, .formname = p.formName,
                                .FormDisplayName = p.displayName, .FormDisplayTitle = p.title, .printDirect = true,
                                .blank = true, .leaHeader = noLea ? 0 : 1});
        return line + QStringLiteral("\r\n");
    }
    // The registered function does the whole print itself. Its outcome is not passed on, so the
    // log line is the same either way.
    if (const ProgramPrints::BlankRun* blank = ProgramPrints::blank(upper)) {
        (*blank)(lea, window, noLea ? 0 : 1);
        return line + QStringLiteral("\r\n");
    }
    // Built before the layout is looked up, so missing column definitions end the run even for a
    // program that has no layout.
    const Query q = blankRow(db, p, lea, noLea);
    // A form without a designer prints nothing; the run goes on.
    std::unique_ptr<Report> report = designerFor(p, lea, noLea);
    if (!report)
        return line + QStringLiteral("\r\n");
    Recordset row = clsDataAccess::read(db, q.sql, q.params);
    // An LEA without an open entry in the year prints no page, and its log line carries no reason.
    if (row.RecordCount() == 0)
        return line + QStringLiteral("\r\n");
    // Has to run before the row is moved into the report below, since the header is read from it.
    fillHeader(*report, row, p, noLea, window);
    row.MoveFirst();
    report->setDataSource(std::move(row));
    report->Init();
    // Only the value boxes are hidden, so captions and rules still print. The loop sees the
    // controls as read-only, so each is fetched again by its name to be changed.
    if (bodyBlanked(p.formName))
        for (const ReportControl& c : report->section(QStringLiteral("Section3")).controls())
            if (c.kind == ReportControl::Kind::Field)
                report->control(QStringLiteral("Section3"), c.name).setVisible(false);
    // The small high school's id is a row key the blank row does not have.
    if (smallHighSchoolRocp(p.formName))
        report->control(QStringLiteral("Section3"), QStringLiteral("Text3")).setVisible(false);
    // One form prints across the page, all others upright. This is set on every report, whatever
    // its layout came with.
    report->setOrientation(p.formName == QLatin1String("BRL_SD_CSP_NEW") ? QPageLayout::Landscape : QPageLayout::Portrait);
    if (!reportOutput().print(*report))
        return line + notPrinted(QStringLiteral("the form reached no printer"));
    return line + QStringLiteral("\r\n");
}

// Catalogue entries that open a tool window rather than a form: Blank Reports
// offers no form of theirs.
bool offered(const BlankReports::Program& p)
{
    // Compared in capitals, so the spelling of the catalogue entry does not matter.
    return p.formName.toUpper() != QLatin1String("SMALL SCHOOL FUNDING MODEL");
}

// Why a turn could not print, in words before the cause's own text.
QString reasonOf(const std::exception& e)
{
    const QString cause = QString::fromUtf8(e.what());
    // The type of the exception decides the words: a database error and a report error each get an
    // introduction with the cause in brackets, anything else is passed on as its bare text.
    if (dynamic_cast<const DbError*>(&e))
        return QStringLiteral("its data could not be read (%1)").arg(cause);
    if (dynamic_cast<const ReportError*>(&e))
        return QStringLiteral("its printed form could not be filled (%1)").arg(cause);
    return cause;
}

// A turn that cannot print logs why and the run goes on; only a form without
// a table of columns ends the run.
QString loggedTurn(Database& db, const BlankReports::Program& p, const BlankReports::Lea& lea, bool noLea,
                   const clsGlobalParam& window)
{
    try {
        return turn(db, p, lea, noLea, window);
    } catch (const BlankReports::Failure&) {
        // This handler stands first so that the general one below cannot take a Failure and turn
        // it into a log line.
        throw;
    } catch (const std::exception& e) {
        // The line starts with a tab and the program's name, as the one from turn() does, so
        // failed and printed programs line up in the log.
        return QStringLiteral("\t") + p.displayName + notPrinted(reasonOf(e));
    }
}

} // namespace

QString BlankReports::run(Database& db, const std::vector<Lea>& leas, const std::vector<Program>& programs, bool noLea,
                          const clsGlobalParam& window, const QDateTime& start)
{
    PrintCommand command(
        PrintCommand::runDocument(QStringLiteral("Blank Reports"), window.FiscalYearText, noLea ? QString() : window.PeriodText));
    QString leaText;
    QString programText;
    for (const Lea& lea : leas) {
        // Without an LEA there is nothing to list, so the log's part on the selected LEAs is left
        // out here and in the heading below.
        if (!noLea) {
            leaText += QStringLiteral("\t") + ReportFormat::number(lea.district, QStringLiteral("00000"));
            // User group 5 sees the SELPA's id after the district code. Other groups see the
            // school's code, and only when there is a school: school 0 is logged as the district
            // alone.
            if (gGlobal().UserGroup == 5)
                leaText += QStringLiteral("-") + lea.selpaId;
            else if (lea.school != 0)
                leaText += QStringLiteral("-") + ReportFormat::number(lea.school, QStringLiteral("0000000"));
            leaText += QStringLiteral("\r\n");
        }
        programText.clear();
        for (const Program& p : programs)
            if (offered(p))
                programText += loggedTurn(db, p, lea, noLea, window);
        // One round is enough without an LEA. It still takes an entry from the list, so an empty
        // list prints nothing.
        if (noLea)
            break;
    }
    QString log = QStringLiteral("Blank Reports Printing.. Date & Time: ") + RunLog::stamp(start);
    // The start time heads the log, followed by the list of LEAs if there is one; the programs and
    // the closing line are handed over as the second part.
    log += noLea ? QStringLiteral("\r\n") : QStringLiteral("\r\n\r\nSelected LEA(s) \r\n\r\n") + leaText;
    return command.log(log, QStringLiteral("\r\nSelected Program(s)\r\n\r\n") + programText
                                + QStringLiteral("\r\nPrint Operation Completed."));
}
