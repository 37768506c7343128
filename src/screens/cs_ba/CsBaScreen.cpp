/*
 * Describes the CS_BA entry form as data. build() fills one ScreenDescription with the table, row
 * keys, check hooks, geometry and a single page of six ADA lines, and description() hands that
 * object out by reference. The entry window and the printed forms both take their lines from it,
 * so a code, caption, column or order changed here shows in both.
 */
#include "screens/cs_ba/CsBaScreen.h"

#include "app/clsGlobalParam.h"
#include "screens/common/ResidenceRows.h"
#include "screens/cs_ba/BlockGrantPrerequisite.h"

namespace {

// The caption doubles as the tool tip of the line and its cell. A line gets exactly one cell,
// which the printed report relies on when it takes the first cell's column.
ScreenLine line(const char* code, const char* caption, int top, const char* column, int captionHeight = 300)
{
    ScreenLine l;
    l.code = QString::fromLatin1(code);
    l.caption = QString::fromLatin1(caption);
    l.captionTip = l.caption;
    l.top = top;
    ScreenCell c;
    c.column = QString::fromLatin1(column);
    c.toolTip = l.caption;
    l.cells = {c};
    l.captionHeight = captionHeight;
    return l;
}

// At Annual the ADA totals of line A-1 and its classroom-based part are closed.
QStringList closedAtAnnual(const clsGlobalParam& screen, Database&)
{
    // Period 3 is Annual. The names returned must equal the cells' column names given in build(),
    // or the boxes stay open.
    if (screen.ReportPeriod == 3)
        return {QStringLiteral("ADA_TOT"), QStringLiteral("ClassADA")};
    return {};
}

ScreenDescription build()
{
    ScreenDescription d;
    d.table = QStringLiteral("CS_BA");
    d.formNo = 50;
    d.windowName = QStringLiteral("frmCS_BA");
    d.rowKeys = ResidenceRows::keys();
    d.rows = ResidenceRows::steps(d, ResidenceRows::Span::Lea);
    d.calculation = CalculationRun::Never;
    d.captionWithSchool = true;
    d.checkRefusal = &BlockGrantPrerequisite::refusal;
    d.checkParameters = [](const clsGlobalParam& screen) {
        return QVariantMap{{QStringLiteral("DistrictType"), screen.DistrictType},
                           {QStringLiteral("LogonDistrictID"), screen.LogonDistrictID}};
    };
    d.openingNotice = QStringLiteral("If you change any of the Attendance Charter School Block Grant data, \n"
                                     "you must revalidate Basic Aid Supplement Charter School");
    d.grid.captionWidth = 6000;
    d.grid.codeLeft = 7215;
    d.grid.codeWidth = 300;
    d.grid.boxLefts = {7785};
    d.grid.titles = {};
    d.print.codeLeft = 6900;
    d.print.cellLefts = {7785};
    d.print.cellWidths = {1890};
    // Delete stands on the row bar.
    d.buttonLefts = {4140, 5400, 0, 6600, 7860};
    d.rowBarLeft = 90;
    d.fixedBorder = true;
    d.barWidth = 9135;
    d.barPanelWidth = 9060;

    ScreenPage p = ScreenPage::named(QStringLiteral("ctlCS_BA_11"), QStringLiteral("ctlCS_BA_1"),
                                     QStringLiteral("ADA"), 77, 5220);
    p.columnHeadings = false;
    p.gradeTags = false;
    p.residence = ResidencePlace{240, 720, 5520, 6420};
    // Lines stand 480 apart; A-3 has a caption 435 high instead of 300, so A-4 follows 600 below
    // it, at 3000.
    p.items = {
        line("A-1", "Regular ADA Total", 1440, "ADA_TOT"),
        line("A-2", "Classroom-based ADA reported in line A-1", 1920, "ClassADA"),
        line("A-3",
             "Special Ed-NonPublic, Nonsectarian Schools/Licensed children's Institutions ADA per E.C. 56836.16 "
             "reported in Regular ADA total",
             2400, "SpEdRegADA", 435),
        line("A-4", "Classroom-based ADA reported in line A-3", 3000, "ClassADASpEd"),
        line("A-5", "Extended Year ADA Total", 3480, "ExtyrADA"),
        line("A-6", "Classroom-based ADA reported in line A-5", 3960, "ClassADAExtYr"),
    };
    p.rules = {closedAtAnnual};
    d.pages = {p};
    return d;
}

} // namespace

const ScreenDescription& CsBaScreen::description()
{
    // Built on the first call and kept until the program ends, so pointers to its lines stay
    // valid.
    static const ScreenDescription d = build();
    return d;
}
