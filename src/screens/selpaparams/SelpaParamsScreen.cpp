/*
 * Turns a table of 28 lines into the page description that the form and its entry page read. Each
 * table row becomes a line of two boxes bound to columns: the original value under the column's
 * name with "Actual" added, and the new value under the name itself. SelpaParamsRows::valueOf
 * takes that suffix off again, so the naming has to stay the same on both sides. The description
 * is built on the first call and shared from then on.
 */
#include "screens/selpaparams/SelpaParamsScreen.h"

namespace {

// One line of the page. The decimals go to the line as a whole, the digits to both of its boxes;
// dollar puts a sign before the original value.
struct Line {
    const char* code;
    const char* caption;
    const char* column;
    int top;
    int decimals;
    int digits;
    bool dollar;
    const char* tip = nullptr; // where it is not the caption
};

// Left of the "$" before the original value.
constexpr int kSignLeft = 6750;

// The columns have to match SelpaParamsRows::parameters(), since a save asks the page for the
// value of each of those by name. The tops leave room for two headings: A-12 stands at 6240, the
// heading at 6600 and A-13 at 6960.
const Line kLines[] = {
    {"A-1", "Special Day Class (SDC) (1 Aide) Instructional Personnel Service Units (IPSUs)", "InAllocSDC1", 1380, 2,
     7, false},
    {"A-2", "Special Day Class (SDC2) (2 Aides) IPSUs", "InAllocSDC2", 1815, 2, 7, false},
    {"A-3", "Resource Specialist Programs (RSP) (1 Aide) IPSUs", "InAllocRs", 2250, 2, 7, false},
    {"A-4", "Designated Instruction & Services (DIS) IPSUs", "InAllocDIS", 2685, 2, 7, false},
    {"A-5", "Total IPSUs", "InAllocTotal", 3195, 2, 7, false},
    {"A-6", "Infant Support Services Ratio (SSR)", "SSR", 3630, 4, 7, false},
    {"A-7", "Infant Non-Severe Support Services Ratio (NSSSR)", "NSSSR", 4080, 4, 7, false},
    {"A-8", "Infant Severe Support Services Ratio (SSSR)", "SSSR", 4500, 4, 7, false},
    {"A-9", "Prior Year SDC Base Rate", "SDCrate", 4935, 2, 7, true, "Prior Year SDC Base Rate:"},
    {"A-10", "Prior Year RSP Base Rate", "RSPrate", 5370, 2, 7, true, "Prior Year RSP Base Rate:"},
    {"A-11", "Prior Year DIS Base Rate", "DISrate", 5805, 2, 7, true, "Prior Year DIS Base Rate:"},
    {"A-12", "Prior Year Aide Base Rate", "Aiderate", 6240, 2, 7, true, "Prior Year Aide Base Rate:"},
    {"A-13", "Prior Year SELPA total ADA", "TotalK12ADA", 6960, 2, 12, false},
    {"A-14", "Prior Prior Year SELPA total ADA", "TotalADA", 7395, 2, 12, false},
    {"A-15", "Statewide Target Rate (STR)", "Str", 7800, 9, 3, true},
    {"A-16", "SELPA Incidence Multiplier (IM)", "IncidenceMultiplier", 8280, 9, 12, false},
    {"A-17", "Base", "AllFundsEntitlement", 9000, 2, 12, true},
    {"A-18", "Supplement to Base Rate", "SuppBase", 9420, 4, 12, true},
    {"A-19", "COLA", "COLAperK12ADA", 9840, 4, 12, true},
    {"A-20", "Growth or Declining ADA Adjustment", "DecGrowth", 10245, 2, 12, true},
    {"A-21", "SELPA Base Rate", "BaseRate", 10680, 7, 12, true},
    {"A-22", "PS/RS Rate", "PSRSRate", 11145, 7, 12, true, "Prior Year PS/RS Rate"},
    {"A-23", "Low Incidence Disabilities PY December Pupil Count", "LowIncidence", 11580, 0, 12, false},
    {"A-24", "Total Apportionment", "Apportionment", 12045, 2, 12, true},
    {"A-25", "NPS/LCI Entitlement", "NPSLCIEntitlement", 12480, 2, 12, true},
    {"A-26", "NPS Extraordinary Cost Pool Entitlement", "NPSECPEntitlement", 12915, 2, 12, true},
    {"A-27", "2001-02 Supplemental Equilization", "SuppEq200102", 13380, 2, 12, false},
    {"A-28", "Supplement Base Rate", "SupplementtoBaseRate", 13860, 9, 12, false},
};

// Both boxes of a line are made here with the same tip and digits; they differ only in column and
// in the tag that opens or closes them.
ScreenCell cell(const QString& column, const QString& tag, const QString& tip, int digits)
{
    ScreenCell c;
    c.column = column;
    c.tag = tag;
    c.toolTip = tip;
    c.digits = digits;
    c.blankBeforeParenthesis = true;
    return c;
}

// A-9 gives SDCrateActual, closed, beside SDCrate, open, with its own tip; A-5 gives two closed
// boxes and, having no tip, repeats its caption as the tip.
ScreenLine line(const Line& l)
{
    const QString column = QString::fromLatin1(l.column);
    ScreenLine s;
    s.code = QString::fromLatin1(l.code);
    s.caption = QString::fromLatin1(l.caption);
    s.captionTip = l.tip ? QString::fromLatin1(l.tip) : s.caption;
    s.top = l.top;
    s.decimals = l.decimals;
    // The total is stored by Save, never typed.
    const QString tag = column == QLatin1String("InAllocTotal") ? QStringLiteral("disabled") : QStringLiteral("elem");
    // The order follows the grid's box positions and titles: original value at 7050, new value at
    // 8880.
    s.cells = {cell(column + QStringLiteral("Actual"), QStringLiteral("disabled"), s.captionTip, l.digits),
               cell(column, tag, s.captionTip, l.digits)};
    // The sign of A-26 stands 30 further left than the others, at 6720.
    if (l.dollar)
        s.signs = {{0, s.code == QLatin1String("A-26") ? kSignLeft - 30 : kSignLeft, QStringLiteral("$")}};
    return s;
}

// Names may repeat, as lblFieldsHH does; only headings whose text the form replaces need a name of
// their own, because it finds them by name.
ScreenHeading heading(const char* name, const char* caption, int left, int top, int width)
{
    ScreenHeading h;
    h.name = QString::fromLatin1(name);
    h.caption = QString::fromLatin1(caption);
    h.left = left;
    h.top = top;
    h.width = width;
    h.height = 195;
    return h;
}

} // namespace

const ScreenDescription& SelpaParamsScreen::description()
{
    // Built once and kept for the life of the program, which the references handed out by
    // description() and page() depend on.
    static const ScreenDescription d = [] {
        ScreenDescription s;
        s.table = QStringLiteral("LeaSelpaParams");
        s.windowName = QStringLiteral("frmLeaSelpaParams");
        s.grid.captionLeft = 120;
        s.grid.captionWidth = 6060;
        s.grid.codeLeft = 6300;
        s.grid.codeWidth = 420;
        s.grid.boxLefts = {7050, 8880};
        s.grid.surfaceWidth = 10440;
        s.grid.titles = {QStringLiteral("Original Value"), QStringLiteral("New Value")};
        ScreenPage p = ScreenPage::named(QStringLiteral("ctlLeaSelpaParams_11"), QStringLiteral("ctlLeaSelpaParams_1"),
                                         QStringLiteral("SELPA Parameters"), 117, 14220);
        p.gradeTags = false;
        p.titleTop = 960;
        p.edgeScroll = EdgeScroll::TopPagesUp;
        // The three rows of the district header. The form overwrites the headings at 3960 and 5520
        // from the current row and the parameters; with no current row they keep these captions.
        p.items = {
            heading("lblFieldsHE", "SELPA County", 180, 240, 3600),
            heading("lblCtyId", "SELPA County Id", 3960, 240, 1500),
            heading("lblCtyName", "SELPA County Name", 5520, 240, 4800),
            heading("lblFieldsHH", "SELPA AU / District", 180, 540, 3600),
            heading("lblDistId", "SELPA District Id", 3960, 540, 1500),
            heading("lblDistName", "SELPA District Id", 5520, 540, 4800),
            heading("lblFieldsHH", "SELPA Region", 180, 840, 3600),
            heading("lblSelpaCode", "SELPA Region code", 3960, 840, 1500),
        };
        for (const Line& l : kLines) {
            // Wrapped for the comparison because == on two plain char pointers would compare
            // addresses, not text. The heading is pushed before its line, so it precedes the group
            // in the items as well.
            if (QLatin1String(l.code) == QLatin1String("A-13"))
                p.items.push_back(heading("lblFieldsHH", "SELPA AB 602 Prior Year Values", 120, 6600, 6000));
            if (QLatin1String(l.code) == QLatin1String("A-17"))
                p.items.push_back(heading("lblFieldsHH", "State Estimates", 120, 8640, 6000));
            p.items.push_back(line(l));
        }
        s.pages = {p};
        return s;
    }();
    return d;
}
