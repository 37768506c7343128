/*
 * Derives two residence screens from the first two pages of the district attendance screen instead
 * of listing their lines anew. Each public method passes a table of words and positions to
 * build(), where regularAda() and otherAda() copy a page, send it through reworded() and patch the
 * lines that differ. Texts are matched to headings and lines by position, so a line inserted or
 * moved on a source page needs the same change in both tables here.
 */
#include "screens/att_sd_res/AttSdResScreens.h"

#include "screens/att_sd/AttSdScreen.h"
#include "screens/common/ResidenceRows.h"

namespace {

// Semicolon-separated tag lists for the two cells of line B-7. The other cells keep the tags of
// the source page, except the high cell of B-6.
const QString kElem = QStringLiteral("K;O;T;3;4;5;6;7;8");
const QString kHigh = QStringLiteral("9;A;B;C");

// How one screen words and places a line of the district attendance pages.
struct LineText {
    int top;
    const char* caption; // null: the district attendance caption
    bool colon;          // the tool tips end in ":"
    const char* tip = nullptr; // the tool tips' words where they are not the caption's
};

// The headings and headingTops lists run in parallel, one entry per heading of the source page,
// and lines has one entry per line, all in the order of the page's items.
struct PageText {
    const char* control;
    const char* className;
    const char* caption;
    int helpContext;
    int surfaceHeight;
    std::vector<const char*> headings;
    std::vector<int> headingTops;
    std::vector<LineText> lines;
};

// The pointers are kept as they are and turned into QStrings while the description is built, so
// they must point to text that lives that long, such as literals.
struct ScreenText {
    const char* table;
    int formNo;
    PageText regular;
    PageText other;
    ResidencePlace residence;
    EdgeScroll edgeScroll;
    const char* b6HighTag;
    const char* b7Caption;
};

// Rewords a page of the district attendance screen.
ScreenPage reworded(ScreenPage p, const PageText& t)
{
    // p is this function's own copy, so the district attendance screen keeps its words and rules.
    p.control = QString::fromLatin1(t.control);
    p.className = QString::fromLatin1(t.className);
    p.caption = QString::fromLatin1(t.caption);
    p.helpContext = t.helpContext;
    p.surfaceHeight = t.surfaceHeight;
    p.entersOnlyBeyondGrade8 = false;
    p.rules.clear();
    // Headings and lines are counted apart, because items mixes the two. A list that is too short
    // makes at() throw, while surplus entries go unnoticed.
    size_t heading = 0;
    size_t line = 0;
    for (ScreenItem& item : p.items) {
        if (auto* h = std::get_if<ScreenHeading>(&item)) {
            h->caption = QString::fromLatin1(t.headings.at(heading));
            // The index moves on here, after the caption has used it, so caption and top come from
            // the same entry.
            h->top = t.headingTops.at(heading++);
            // The source page's printed caption and tip are emptied so that its wording does not
            // stay beside the new caption.
            h->printedCaption.clear();
            h->toolTip.clear();
            continue;
        }
        // An item that is not a heading must be a line; std::get throws on anything else.
        ScreenLine& l = std::get<ScreenLine>(item);
        const LineText& text = t.lines.at(line++);
        l.top = text.top;
        if (text.caption)
            l.caption = QString::fromLatin1(text.caption);
        l.printedCaption.clear();
        // Read after the caption is replaced, so a line without its own tip uses the new words. In
        // basicAid() the fourth line of the second page keeps its caption but gets kB4 plus ":" as
        // its tip; in supplement() kB4 is both caption and, with ":", tip.
        const QString tip = text.tip ? QString::fromLatin1(text.tip) : l.caption;
        l.captionTip = text.colon ? tip + QLatin1Char(':') : tip;
        for (ScreenCell& cell : l.cells)
            cell.toolTip = l.captionTip;
    }
    return p;
}

ScreenPage regularAda(const ScreenText& s)
{
    ScreenPage p = reworded(AttSdScreen::description().pages.at(0), s.regular);
    p.titleTop = 960;
    p.residence = s.residence;
    p.edgeScroll = s.edgeScroll;
    // Line A-13 is found by its code rather than its position; its two cells are bound to other
    // columns in the residence tables.
    for (ScreenItem& item : p.items)
        if (auto* l = std::get_if<ScreenLine>(&item); l && l->code == QLatin1String("A-13")) {
            l->cells[0].column = QStringLiteral("ELEM_SP_EDU_COMM");
            l->cells[1].column = QStringLiteral("HIGH_SP_EDU_COMM");
        }
    return p;
}

ScreenPage otherAda(const ScreenText& s)
{
    ScreenPage source = AttSdScreen::description().pages.at(1);
    // Copied by value, so that changing it leaves the source page's last line alone and push_back
    // cannot invalidate it. What is not set below, such as further cell settings, carries over
    // from that line.
    ScreenLine b7 = std::get<ScreenLine>(source.items.back());
    b7.code = QStringLiteral("B-7");
    b7.caption = QString::fromLatin1(s.b7Caption);
    b7.decimals = 0;
    b7.captionHeight = 300;
    b7.cells[0].column = QStringLiteral("ELEM_GRADE1TO12_CUM_ADA");
    b7.cells[0].tag = kElem;
    b7.cells[1].column = QStringLiteral("HIGH_GRADE1TO12_CUM_ADA");
    b7.cells[1].tag = kHigh;
    source.items.push_back(b7);
    // B-7 has to be in the page by now, as reworded() also takes its top and tips from the text
    // table, where it is the seventh entry.
    ScreenPage p = reworded(std::move(source), s.other);
    p.edgeScroll = s.edgeScroll;
    for (ScreenItem& item : p.items)
        if (auto* l = std::get_if<ScreenLine>(&item); l && l->code == QLatin1String("B-6")) {
            // Done after reworded(), which has already given the cells their tips. Only the
            // caption's tip is reset to the bare caption, so with colon set the cells still end in
            // ":".
            l->cells[1].tag = QString::fromLatin1(s.b6HighTag);
            l->captionTip = l->caption;
        }
    return p;
}

ScreenDescription build(const ScreenText& s)
{
    ScreenDescription d;
    d.table = QString::fromLatin1(s.table);
    d.formNo = s.formNo;
    // The table name must be set first: ATT_SD_BS gives frmATT_SD_BS.
    d.windowName = QStringLiteral("frm") + d.table;
    d.rowKeys = ResidenceRows::keys();
    // steps() receives d while only the table, form number, window name and row keys are filled
    // in, so those assignments have to stay above it.
    d.rows = ResidenceRows::steps(d, ResidenceRows::Span::UnifiedResidence);
    d.pages = {regularAda(s), otherAda(s)};
    // Delete stands on the row bar.
    d.buttonLefts = {4020, 5280, 0, 6480, 7740};
    d.barWidth = 9255;
    d.barPanelWidth = 9180;
    d.fixedBorder = true;
    return d;
}

const char* const kA12 = "Special Ed - Nonpublic, Nonsectarian Schools [E.C. 56836.16]";
const char* const kB4 = "Students 21 Years or Older and Students 19 or Older Not continuously Enrolled Since Their 18th "
                        "Birthday, Participating in Full-Time Independent Study";

} // namespace

const ScreenDescription& AttSdResScreens::basicAid()
{
    // Built once, on the first call; the reference stays valid until the program ends.
    static const ScreenDescription d = build({
        "ATT_SD_BS",
        22,
        {"ctlATT_SD_BS_11", "ctlATT_SD_BS_1", "Regular ADA", 47, 9720,
         {"Regular Elementary and High School ADA", "Extended Year ADA (Divisor 175)"}, {960, 7290},
         {{1410, nullptr, true}, {1860, nullptr, true}, {2310, nullptr, true}, {2760, nullptr, true},
          {3210, nullptr, true}, {3660, nullptr, true}, {4110, nullptr, true}, {4530, nullptr, true},
          {4950, nullptr, true}, {5400, nullptr, false}, {6000, nullptr, false}, {6420, kA12, false},
          {6840, nullptr, true}, {7740, nullptr, true}, {8160, nullptr, false}, {8640, nullptr, false},
          {9120, "Extended Year Prog - Nonpublic, Nonsectarian Schools [E.C. 56836.16]", false}}},
        {"ctlATT_SD_BS_22", "ctlATT_SD_BS_2", "ROC/P, Adult and Other ADA", 48, 4740,
         {"Classes for Adults ADA (Divisor 85/135/175)"}, {960},
         {{540, nullptr, true}, {1410, nullptr, false}, {1860, nullptr, false}, {2280, nullptr, true, kB4},
          {2880, nullptr, false}, {3510, nullptr, true}, {3960, nullptr, false}}},
        {120, 480, 6180, 6960},
        EdgeScroll::NeitherMoves,
        "high;disabled",
        "Grades 1 - 12 Cumulative Enrollment Related to the ADA Reported in Section A",
    });
    return d;
}

const ScreenDescription& AttSdResScreens::supplement()
{
    static const ScreenDescription d = build({
        "ATT_SD_SUPP",
        25,
        {"ctlATT_SD_SUPP_11", "ctlATT_SD_SUPP_1", "Regular ADA", 34, 9720,
         {"Regular Elementary and High School (ADA)", "Extended Year (ADA)  (Divisor 175)"}, {960, 7290},
         {{1410, nullptr, true}, {1860, nullptr, true}, {2310, nullptr, true}, {2760, nullptr, true},
          {3210, nullptr, true}, {3660, nullptr, true}, {4110, nullptr, true}, {4530, nullptr, false},
          {4950, nullptr, true}, {5400, nullptr, false}, {6000, nullptr, false}, {6420, kA12, false},
          {6840, nullptr, true}, {7740, nullptr, true}, {8160, nullptr, false},
          {8640, "Extended Year Special Ed - Nonpublic, Nonsectarian Schools [E.C. 56366 (a)(7)]", false},
          {9060, "Extended Year Special Ed - Nonpublic, Nonsectarian Schools [E.C. 56836.16]", false}}},
        {"ctlATT_SD_SUPP_22", "ctlATT_SD_SUPP_2", "ROC/P, Adult and Other ADA", 50, 4470,
         {"Classes for Adults (ADA) (Divisor 85/135/175)"}, {960},
         {{540, "Regional Occupational Centers & Programs (Divisor 85/135/175)", true}, {1380, nullptr, false},
          {1830, nullptr, false}, {2370, kB4, true}, {2850, nullptr, false}, {3270, nullptr, true},
          {3720, nullptr, true}}},
        {60, 480, 6120, 7140},
        EdgeScroll::BottomPagesDown,
        "disabled",
        "Grades 1-12 Cumulative Enrollment Related to the ADA Reported in Section A",
    });
    return d;
}
