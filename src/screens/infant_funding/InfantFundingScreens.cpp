/*
 * Builds the three table descriptions that drive the infant funding window: column names,
 * captions, positions, row keys and the callbacks used when rows are chosen, saved or deleted.
 * form() joins two pages over one table, while allocation() and transfer() describe rows with keys
 * of their own. formWide() gives all three the same form number, window name, certificate rule and
 * after-save step, and the small helpers beside it turn column names and captions into cells,
 * lines and headings. Each description is built on the first call and kept as a static, so the
 * references handed out stay valid while the window uses them.
 */
#include "screens/infant_funding/InfantFundingScreens.h"

#include "app/clsGlobalParam.h"
#include "data/Recordset.h"
#include "data/clsMyAdoUtils.h"
#include "framework/LeaKey.h"
#include "screens/infant_funding/InfantFundingRows.h"
#include "screens/infant_funding/InfantFundingRules.h"

namespace {

// On the units page the kOpen cells are exactly those of its tab order, apart from the recipient
// list, and no kOff cell is in it. A cell that changes its tag there needs its tab order entry
// changed too.
const QString kOpen = QStringLiteral("high");
const QString kOff = QStringLiteral("high;disabled");

// Kind, size and position keep their defaults here; a list or text box sets them on the returned
// cell afterwards, as recipient and text do below.
ScreenCell cell(const char* column, const QString& tag, const QString& tip)
{
    ScreenCell c;
    c.column = QString::fromLatin1(column);
    c.tag = tag;
    c.toolTip = tip;
    c.blankBeforeParenthesis = true;
    return c;
}

// The order of the cells matters, since it follows the grid's boxLefts and titles: in A-1 the
// first cell, InAllocSDC1, belongs to "Available/Allocated" and the fourth, InNSeSDC1, to "Non
// Severe". A line may have fewer cells than the grid has boxes.
ScreenLine line(const char* code, const QString& caption, int top, std::vector<ScreenCell> cells, int captionHeight = 300)
{
    ScreenLine l;
    l.code = QString::fromLatin1(code);
    l.caption = caption;
    l.captionTip = caption + QLatin1Char(':');
    l.top = top;
    l.cells = std::move(cells);
    l.captionHeight = captionHeight;
    return l;
}

const QString kStaff = QStringLiteral("Designated Instruction & Services Full-Time Equivalent Employees");

// The bold heading over the staff lines.
ScreenHeading staffHeading(int top)
{
    ScreenHeading h;
    h.caption = kStaff;
    h.top = top;
    h.width = 5640;
    h.toolTip = kStaff + ':';
    return h;
}

// The ids from 5040, their names from 6360.
IdNamePlace identity(std::vector<IdNameLine> lines)
{
    IdNamePlace place;
    place.headingLeft = 240;
    place.idLeft = 5940;
    place.nameLeft = 6360;
    place.lines = std::move(lines);
    return place;
}

// Every table of the form: one certificate and count, the later periods' checks voided by every save.
void formWide(ScreenDescription& s)
{
    s.formNo = 102;
    s.windowName = QStringLiteral("frmInfantFunding");
    // The record set is ignored. The number comes from the key and the shared connection alone, so
    // the three tables follow one rule whichever of them asks.
    s.certificate = [](Recordset&, const LeaKey& key) {
        return InfantFundingRules::certificate(clsMyAdoUtils::shared()->Conn(), key);
    };
    s.afterSave = [](Database& db, const LeaKey& key) { InfantFundingRules::voidLaterPeriods(db, key); };
}

// The two special day classes take severe and non-severe units from the user, and their operated
// units are shown disabled. Lines A-3 and A-4 have no such split, so their operated units are
// entered directly. The totals on A-5 are disabled as well.
ScreenPage unitsPage()
{
    ScreenPage p = ScreenPage::named(QStringLiteral("ctlInfantFunding_11"), QStringLiteral("ctlInfantFunding_1"),
                                     QStringLiteral("Infant Funding"), 140, 5700);
    p.gradeTags = false;
    p.endStopCycles = true;
    p.titleTop = 120;
    const QString sdc1 = QStringLiteral("Special Day Class (1 Aide)");
    const QString sdc2 = QStringLiteral("Special Day Class (2 Aides)");
    const QString rs = QStringLiteral("Resource Specialist Programs (1 Aide)");
    const QString dis = QStringLiteral("Designated Instruction & Services");
    const QString t1 = sdc1 + ':', t2 = sdc2 + ':', t3 = rs + ':', t4 = dis + ':';
    // The one cell of the page that is a list. Its column, InPmtType, is also the value that
    // form() hands to the save refusal, so renaming it here means renaming it there.
    ScreenCell recipient = cell("InPmtType", QStringLiteral("cbo"), {});
    recipient.kind = CellKind::List;
    recipient.width = 1455;
    recipient.height = 315;
    recipient.items = {QStringLiteral("SELPA AU"), QStringLiteral("Districts")};
    p.items = {
        line("A-1", sdc1, 600,
             {cell("InAllocSDC1", kOff, t1), cell("InOpSDC1", kOff, t1), cell("InSeSDC1", kOpen, t1),
              cell("InNSeSDC1", kOpen, t1)}),
        line("A-2", sdc2, 1125,
             {cell("InAllocSDC2", kOff, t2), cell("InOpSDC2", kOff, t2), cell("InSeSDC2", kOpen, t2),
              cell("InNSeSDC2", kOpen, QStringLiteral("Special Day Classes 2:"))}),
        line("A-3", rs, 1620, {cell("InAllocRs", kOff, t3), cell("InOpRs", kOpen, t3)}, 390),
        line("A-4", dis, 2130, {cell("InAllocDIS", kOff, t4), cell("InOpDIS", kOpen, t4)}, 435),
        line("A-5", QStringLiteral("Total"), 2640,
             {cell("InAllocTotal", kOff, QStringLiteral("Total:")), cell("InOpTotal", kOff, QStringLiteral("Total:"))}),
        staffHeading(3180),
        line("A-6", QStringLiteral("Certificated"), 3600, {cell("InDTSCert", kOpen, QStringLiteral("Certificated:"))}),
        line("A-7", QStringLiteral("Classified"), 4020, {cell("InDTSClass", kOpen, QStringLiteral("Classified:"))}),
        line("A-8", QStringLiteral("Select Payment Recipient"), 4680, {recipient}),
    };
    // Part of the visiting order: the severe and non-severe units first, the recipient last.
    p.tabOrder = {"InSeSDC1", "InSeSDC2", "InNSeSDC1", "InNSeSDC2", "InOpRs", "InOpDIS",
                  "InDTSCert", "InDTSClass", "InPmtType"};
    return p;
}

// One free text box over the Justification column of the form table. frmInfantFunding reads and
// clears that column by name, and enables this page only while a justification is required.
ScreenPage justificationPage()
{
    ScreenPage p = ScreenPage::named(QStringLiteral("ctlInfantFunding_44"), QStringLiteral("ctlInfantFunding_4"),
                                     QStringLiteral("Programmatic Justification"), 141, 3840);
    p.gradeTags = false;
    p.columnHeadings = false;
    p.endStopCycles = true;
    ScreenHeading h;
    h.caption = QStringLiteral("Justification for Redistribution of Units");
    h.toolTip = h.caption + ':';
    h.top = 300;
    h.width = 3270;
    h.name = QStringLiteral("lblFields");
    ScreenCell text = cell("Justification", QStringLiteral("Z"), {});
    text.kind = CellKind::Text;
    // Caps the entry at 255 characters; a longer limit has to fit the column as well.
    text.maxLength = 255;
    text.left = 120;
    text.width = 8055;
    text.height = 1155;
    // The box needs a line to carry it, so the line has neither code nor caption and the heading
    // above serves as its label.
    p.items = {h, line("", {}, 720, {text})};
    return p;
}

} // namespace

const ScreenDescription& InfantFundingScreens::form()
{
    // The lambda runs once, on the first call; C++ guarantees this for a local static even when
    // threads race. Later changes to the helpers' input have no effect on a description already
    // built.
    static const ScreenDescription d = [] {
        ScreenDescription s;
        s.table = QStringLiteral("InfantFunding");
        formWide(s);
        s.grid.captionLeft = 180;
        s.grid.captionWidth = 2700;
        s.grid.codeLeft = 3000;
        s.grid.codeWidth = 300;
        s.grid.boxLefts = {3465, 5265, 7065, 8865};
        s.grid.surfaceWidth = 10320;
        s.grid.titles = {QStringLiteral("Available/Allocated"), QStringLiteral("Operated"), QStringLiteral("Severe"),
                         QStringLiteral("Non Severe")};
        s.pages = {unitsPage(), justificationPage()};
        // Only the payment recipient decides whether a save is refused. The value is read through
        // valueOf, so the rule needs no access to the form itself.
        s.saveRefusal = [](const std::function<QVariant(const QString&)>& valueOf) {
            return InfantFundingRules::refusal(valueOf(QStringLiteral("InPmtType")));
        };
        // Removes the rows that depend on the form row. frmInfantFunding::deleteOnFirstBar reloads
        // both row hosts after a delete, because their rows may have gone with this step.
        s.deleteStep = [](Database& db, const LeaKey& key) { InfantFundingRules::deleteChildren(db, key); };
        // The same reminder text is shown by deleteOnFirstBar once a form row has been deleted.
        s.openingNoticeFor = [](const clsGlobalParam& global) { return InfantFundingRules::reminder(global); };
        s.noticeOnEveryActivation = true;
        s.deleteQuestion = [](const LeaKey&, Database&) {
            return QStringLiteral("This will delete all other infant funding data, if available.\nDo you really want to delete?");
        };
        return s;
    }();
    return d;
}

const ScreenDescription& InfantFundingScreens::allocation()
{
    static const ScreenDescription d = [] {
        ScreenDescription s;
        s.table = QStringLiteral("InfantFundingAllocation");
        formWide(s);
        // District and school id together tell the rows apart, which is why the identity line
        // below names both columns. The two places must agree.
        s.rowKeys = {QStringLiteral("SelpaAUDist"), QStringLiteral("SelpaAUDistSchoolId")};
        s.rows.chooseKeys = &InfantFundingRows::chooseDistrict;
        s.calculation = CalculationRun::Never;
        s.lastDeleteKeepsStatus = true;
        s.grid.captionLeft = 180;
        s.grid.captionWidth = 3100;
        s.grid.codeLeft = 3375;
        s.grid.codeWidth = 300;
        s.grid.boxLefts = {3825, 5520, 7200, 8880};
        s.grid.surfaceWidth = 10560;
        s.grid.titles = {QStringLiteral("P1 Allocated Units"), QStringLiteral("P1 Operated Units"),
                         QStringLiteral("P2 Allocated Units"), QStringLiteral("P2 Operated Units")};
        ScreenPage p = ScreenPage::named(QStringLiteral("ctlInfantFunding_22"), QStringLiteral("ctlInfantFunding_2"),
                                         QStringLiteral("Allocation"), 139, 4980);
        p.gradeTags = false;
        p.endStopCycles = true;
        p.blankBeforeParenthesis = true;
        p.titleTop = 840;
        p.identity = identity({IdNameLine::of("SelpaAUDist", "SELPA District", "lblFieldsHH", "lblDistrictId",
                                              "lblDistrictName", 360, {2, 3, 5}, 0, "SelpaAUDistSchoolId")});
        // The stem is the part of the column name shared by the four boxes of a line. It keeps the
        // spelling of the columns, "SDC1NSe" but "SDC2Nse", and the allocation report builds its
        // field names from the same stems, so the case should not be evened out.
        struct Row { const char* code; const char* caption; const char* stem; int top; };
        const Row rows[] = {
            {"B-1", "Special Day Class (1 Aide) Severe", "SDC1Se", 1200},
            {"B-2", "Special Day Class (2 Aides) Severe", "SDC2Se", 1605},
            {"B-3", "Special Day Class (1 Aide) Non-Severe", "SDC1NSe", 2010},
            {"B-4", "Special Day Class (2 Aides) Non-Severe", "SDC2Nse", 2424},
            {"B-5", "Resource Specialist Programs (1 Aide)", "ResSplt", 2832},
            {"B-6", "Designated Instruction & Services", "DIS", 3240},
        };
        for (const Row& r : rows) {
            const QString tip = QString::fromLatin1(r.caption) + ':';
            std::vector<ScreenCell> cells;
            // Each pattern takes the stem at %1: for B-1, "P1Alloc%1Op" becomes "P1AllocSDC1SeOp".
            // The four patterns stand in the order of the grid titles, allocated before operated
            // and P1 before P2; swapping two would put values under the wrong title.
            for (const char* column : {"P1Alloc%1", "P1Alloc%1Op", "P2Alloc%1", "P2Alloc%1Op"}) {
                // Built directly and not through cell(), so the cell's own blankBeforeParenthesis
                // keeps its default here.
                ScreenCell c;
                c.column = QString::fromLatin1(column).arg(QLatin1String(r.stem));
                c.tag = kOpen;
                c.toolTip = tip;
                cells.push_back(c);
                // Appending inside the loop makes the visit run along a line before it goes down:
                // the four boxes of B-1, then those of B-2. After six lines the order holds 24
                // columns, and the two staff columns follow as the last.
                p.tabOrder << c.column;
            }
            p.items.push_back(line(r.code, QString::fromLatin1(r.caption), r.top, cells));
        }
        p.items.push_back(staffHeading(3720));
        p.items.push_back(
            line("B-7", QStringLiteral("Certificated"), 4080, {cell("InDTSCert", kOpen, QStringLiteral("Certificated:"))}));
        p.items.push_back(
            line("B-8", QStringLiteral("Classified"), 4500, {cell("InDTSClass", kOpen, QStringLiteral("Classified:"))}));
        p.tabOrder << QStringLiteral("InDTSCert") << QStringLiteral("InDTSClass");
        s.pages = {p};
        return s;
    }();
    return d;
}

const ScreenDescription& InfantFundingScreens::transfer()
{
    // Three columns more than an allocation row are needed as keys: both sides of a transfer with
    // their school ids, and TrType. With the direction in the key, the same unit and district can
    // have one row for In and another for Out.
    static const ScreenDescription d = [] {
        ScreenDescription s;
        s.table = QStringLiteral("InfantFundingTransfer");
        formWide(s);
        s.rowKeys = {QStringLiteral("SelpaAU"), QStringLiteral("SelpaAuSchoolId"), QStringLiteral("SelpaDist"),
                     QStringLiteral("SelpaDistSchoolId"), QStringLiteral("TrType")};
        s.rows.chooseKeys = &InfantFundingRows::chooseTransfer;
        // Fills in the names for a new row. The row must already hold FISCAL_YEAR, as the year is
        // read from it; an empty value would turn into 0 through toInt().
        s.rows.newRow = [](Recordset& rows, Database& db) {
            InfantFundingRules::transferNames(db, rows.value(QStringLiteral("FISCAL_YEAR")).toInt(), rows);
        };
        s.calculation = CalculationRun::Never;
        s.lastDeleteKeepsStatus = true;
        s.grid.captionLeft = 180;
        s.grid.captionWidth = 6800;
        s.grid.codeLeft = 7095;
        s.grid.codeWidth = 450;
        // A single column of boxes, so there are no grid titles and the page switches its column
        // headings off. The heading "Transfer In Units" below takes their place above the boxes.
        s.grid.boxLefts = {7665};
        s.grid.surfaceWidth = 10320;
        s.grid.titles = {};
        ScreenPage p = ScreenPage::named(QStringLiteral("ctlInfantFunding_33"), QStringLiteral("ctlInfantFunding_3"),
                                         QStringLiteral("Transfer"), 143, 3540);
        p.gradeTags = false;
        p.columnHeadings = false;
        p.endStopCycles = true;
        // The label names lblAU and lblDist are looked up by frmInfantFunding::chooseDirection,
        // which rewrites their captions for the chosen direction. A label renamed here would keep
        // its neutral caption without any error.
        p.identity = identity({IdNameLine::of("SelpaAU", "SELPA AU", "lblAU", "lblAUID", "lblAUName", 360, {5}, 0,
                                              "SelpaAuSchoolId"),
                               IdNameLine::of("SelpaDist", "SELPA District", "lblDist", "lblDistrictId",
                                              "lblDistrictName", 720, {2, 3, 5}, 0, "SelpaDistSchoolId")});
        ScreenHeading units;
        units.caption = QStringLiteral("Transfer In Units");
        // Found by this name too, so that the heading can change between transfers in and
        // transfers out.
        units.name = QStringLiteral("lblFieldsHE");
        units.left = 7695;
        units.top = 1305;
        units.width = 2400;
        p.items = {
            units,
            line("C-1", QStringLiteral("Special Day Class (1 Aide)"), 1620, {cell("TrSDC1", kOpen, {})}),
            line("C-2", QStringLiteral("Special Day Class (2 Aides)"), 2040, {cell("TrSDC2", kOpen, {})}),
            line("C-3", QStringLiteral("Resource Specialist Programs (1 Aide)"), 2460, {cell("TrRs", kOpen, {})}),
            line("C-4", QStringLiteral("Designated Instruction & Services"), 2880, {cell("TrDIS", kOpen, {})}),
        };
        s.pages = {p};
        return s;
    }();
    return d;
}
