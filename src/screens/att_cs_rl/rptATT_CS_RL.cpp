/*
 * Lays out the printed form as one long detail section, fed from constant tables of lines. The
 * constructor walks the tables from top to bottom and hands each entry to DetailWriter, which asks
 * Placer for the block's real top, since captions can wrap to more height than the form gave them.
 * Each new block closes the one before it, so blocks must be written in the order of their tops
 * and finish() has to come last, to close the final block and give the section's height.
 */
#include "screens/att_cs_rl/rptATT_CS_RL.h"

#include "app/clsGlobalParam.h"
#include "printing/ReportLayout.h"

#include <algorithm>
#include <cmath>

namespace {

// Wide enough for the rightmost cell, which starts at 8180 and ends at 10080.
constexpr int kWidth = 10220;
const ReportFont kText{QStringLiteral("Courier New"), 9, false};
const ReportFont kBold{QStringLiteral("Courier New"), 9, true};
// The part after the semicolon is for negative values: -3.5 prints as (3.50).
const QString kAda = QStringLiteral("#,##0.00;(#,##0.00)");
const QString kCount = QStringLiteral("#,##0;(#,##0)");

// Where the parts of a line of blocks A and B stand.
constexpr int kCaptionLeft = 180;
// Captions wrap at this width, so it also decides how tall a line's block gets. The caption ends
// at 5180, short of the code at 5300; widening it means moving the code.
constexpr int kCaptionWidth = 5000;
constexpr int kCodeLeft = 5300;
constexpr int kCodeWidth = 500;
constexpr int kCellWidth = 1900;
constexpr int kCellHeight = 300;
constexpr int kFilledWidth = 1875;
// The dark box is set a little inside the cell: for the elementary column it runs from 6174 to
// 8049 within a cell from 6160 to 8060.
struct Column {
    int left;
    int filledLeft;
};
constexpr Column kElementary{6160, 6174};
constexpr Column kHigh{8180, 8190};

// One cell of a line: a bound column, a dark cell, or (lines B-6 and B-7) a
// bound value printed in a dark cell.
struct Cell {
    // Null means that no value is printed; the cell still gets its underline.
    const char* column = nullptr;
    bool filled = false;
};
// For a side that the line does not use, such as high school on the kindergarten lines.
constexpr Cell kFilled{nullptr, true};
constexpr Cell bound(const char* column)
{
    return {column, false};
}

// One line of blocks A and B. The top is where the form designs it; the printed top may be lower
// once Placer has added the growth above it. Entries must stay in rising order of top, because
// each one is placed below the last.
struct Line {
    const char* code;
    int top;
    const char* caption;
    Cell elementary;
    Cell high;
    bool whole = false; // enrollments and hours: no decimals
};

// A-1 to A-8 darken the high-school cell and A-9 and A-10 the elementary one; from A-11 on both
// sides print. Lines with long captions have more room to the next top: A-19 has 792, where A-1
// has 360.
const Line kResident[] = {
    {"A-1", 1326, "Total Kindergarten", bound("ELEM_REGSCHL_KINDER"), kFilled},
    {"A-2", 1686, "Classroom-based ADA reported in line A-1", bound("AdaClassEK"), kFilled},
    {"A-3", 2046, "Total Grades 1 - 3", bound("ELEM_REGSCHL_GRADE1TO3"), kFilled},
    {"A-4", 2406, "Classroom-based ADA reported in line A-3", bound("AdaClassE1to3"), kFilled},
    {"A-5", 2766, "Total Grades 4 - 6", bound("ELEM_REGSCHL_GRADE4TO6"), kFilled},
    {"A-6", 3126, "Classroom-based ADA reported in line A-5", bound("AdaClassE4to6"), kFilled},
    {"A-7", 3486, "Total Grades 7 - 8", bound("ELEM_REGSCHL_GRADE7TO8"), kFilled},
    {"A-8", 3846, "Classroom-based ADA reported in line A-7", bound("AdaClassE7to8"), kFilled},
    {"A-9", 4206, "Total Grades 9 - 12", kFilled, bound("HIGH_REGSCHL_GRADE9TO12")},
    {"A-10", 4566, "Classroom-based ADA reported in line A-9", kFilled, bound("AdaClassH9to12")},
    {"A-11", 4926, "Total Special Education - Special Day Class", bound("ELEM_SP_ED_SP_DAY_CLASS"),
     bound("HIGH_SP_ED_SP_DAY_CLASS")},
    {"A-12", 5286, "Classroom-based ADA reported in line A-11", bound("AdaSpEdDayClassE"), bound("AdaSpEdDayClassH")},
    {"A-13", 5646, "Total Special Ed - Nonpublic, Nonsectarian Schools [E.C. 56366(a)(7)]",
     bound("ELEM_SP_ED_NONPUB_56366"), bound("HIGH_SP_ED_NONPUB_56366")},
    {"A-14", 6150, "Classroom-based ADA reported in line A-13", bound("AdaSpEdNps56366E"), bound("AdaSpEdNps56366H")},
    {"A-15", 6573, "Total Special Ed - Nonpublic, Nonsectarian Schools [E.C. 56836.16]",
     bound("ELEM_SP_ED_NONPUB_56836"), bound("HIGH_SP_ED_NONPUB_56836")},
    {"A-16", 7221, "Classroom-based ADA reported in line A-15", bound("AdaSpEdNps56836E"), bound("AdaSpEdNps56836H")},
    {"A-17", 7869, "Extended Year Special Education - Special Day Class", bound("SpDayElem"), bound("SpDayHigh")},
    {"A-18", 8373, "Classroom-based ADA reported in line A-17", bound("ClassSpDayElem"), bound("ClassSpDayHigh")},
    {"A-19", 8733,
     "Extended Year Program, Special Education, Nonpublic, Nonsectarian Schools            [E.C. 56366(a)(7)]",
     bound("ExtYrNpNSElem"), bound("ExtYrNpNSHigh")},
    {"A-20", 9525, "Classroom-based ADA reported in line A-19", bound("ClassExtYrNpNSElem"),
     bound("ClassExtYrNpNSHigh")},
    {"A-21", 9885, "Extended Year Program, Special Education, Nonpublic, Nonsectarian Schools [E.C. 56836.16]",
     bound("ExtYrNpNS1Elem"), bound("ExtYrNpNS1High")},
    {"A-22", 10539, "Classroom-based ADA reported in line A-21", bound("ClassExtYrNpNS1Elem"),
     bound("ClassExtYrNpNS1High")},
    {"A-23", 10899, "ADA Totals (Sum of A-1 through A-21 excluding classroom-based ADA lines)",
     bound("ELEM_ADA_TOT"), bound("HIGH_ADA_TOT")},
    {"A-24", 11403, "Classroom-based ADA Totals (Sum of A-2 through A-22 including only classroom-based ADA lines)",
     bound("ClassTotElem"), bound("ClassTotHigh")},
    {"A-25", 11907,
     "Grade 1-12 Cumulative Enrollment Related to      the ADA Reported in Section A (A-3,A-5,A-7,A-9)",
     bound("ELEM_GRADE1TO12_CUM_ENROLL"), bound("HIGH_GRADE1TO12_CUM_ENROLL"), true},
};

// Mirrors the resident block line for line, A-26 standing to A-1 as A-50 does to A-25, with the
// same dark cells.
const Line kNonResident[] = {
    {"A-26", 12762, "Total Kindergarten", bound("NRES_ELEM_KINDER"), kFilled},
    {"A-27", 13122, "Classroom-based ADA reported in line A-26", bound("AdaNonResClassEK"), kFilled},
    {"A-28", 13482, "Total Grades 1 - 3", bound("NRES_ELEM_GRADE1TO3"), kFilled},
    {"A-29", 13842, "Classroom-based ADA reported in line A-28", bound("AdaNonResClassE1to3"), kFilled},
    {"A-30", 14202, "Total Grades 4 - 6", bound("NRES_ELEM_GRADE4TO6"), kFilled},
    {"A-31", 14562, "Classroom-based ADA reported in line A-30", bound("AdaNonResClassE4to6"), kFilled},
    {"A-32", 14922, "Total Grades 7 - 8", bound("NRES_ELEM_GRADE7TO8"), kFilled},
    {"A-33", 15282, "Classroom-based ADA reported in line A-32", bound("AdaNonResClassE7to8"), kFilled},
    {"A-34", 15642, "Total Grades 9 -12", kFilled, bound("NRES_HIGH_GRADE9TO12")},
    {"A-35", 16002, "Classroom-based ADA reported in line A-34", kFilled, bound("AdaNonResClassH9to12")},
    {"A-36", 16362, "Total Special Education - Special Day Class", bound("TotSpEdSDCElem"), bound("TotSpEdSDCHigh")},
    {"A-37", 16722, "Classroom-based ADA reported in line A-36", bound("ClassTotSpEdSDCElem"),
     bound("ClassTotSpEdSDCHigh")},
    {"A-38", 17082, "Total Special Ed - Nonpublic, Nonsectarian Schools [E.C. 56366(a)(7)]",
     bound("TotSpEdNPNS56366Elem"), bound("TotSpEdNPNS56366High")},
    {"A-39", 17586, "Classroom-based ADA reported in line A-38", bound("ClassTotSpEdNPNS56366Elem"),
     bound("ClassTotSpEdNPNS56366High")},
    {"A-40", 18009, "Total Special Ed - Nonpublic, Nonsectarian Schools [E.C. 56836.16]",
     bound("TotSpEdNPNS56836Elem"), bound("TotSpEdNPNS56836High")},
    {"A-41", 18513, "Classroom-based ADA reported in line A-40", bound("ClassTotSpEdNPNS56836Elem"),
     bound("ClassTotSpEdNPNS56836High")},
    {"A-42", 19161, "Extended Year Special Education - Special Day Class", bound("SpDayNRElem"), bound("SpDayNRHigh")},
    {"A-43", 19665, "Classroom-based ADA reported in line A-42", bound("ClassSpDayNRElem"), bound("ClassSpDayNRHigh")},
    {"A-44", 20025,
     "Extended Year Program, Special Education, Nonpublic, Nonsectarian Schools                 [E.C. 56366(a)(7)]",
     bound("ExtYrNpNSNRElem"), bound("ExtYrNpNSNRHigh")},
    {"A-45", 20817, "Classroom-based ADA reported in line A-44", bound("ClassExtYrNpNSNRElem"),
     bound("ClassExtYrNpNSNRHigh")},
    {"A-46", 21177,
     "Extended Year Program, Special Education, Nonpublic, Nonsectarian Schools             [E.C. 56836.16]",
     bound("ExtYrNpNS1NRElem"), bound("ExtYrNpNS1NRHigh")},
    {"A-47", 21975, "Classroom-based ADA reported in line A-46", bound("ClassExtYrNpNS1NRElem"),
     bound("ClassExtYrNpNS1NRHigh")},
    {"A-48", 22335, "ADA Totals (Sum of A-26 through A-46 excluding classroom-based ADA lines)",
     bound("NRES_ELEM_ADA_TOT"), bound("NRES_HIGH_ADA_TOT")},
    {"A-49", 22839,
     "Classroom-based ADA Totals (Sum of A-27 through A-47 including only classroom-based ADA lines)",
     bound("ClassTotNRElem"), bound("ClassTotNRHigh")},
    {"A-50", 23343,
     "Grade 1-12 Cumulative Enrollment Related to the ADA Reported in Section A (A-28,A-30,A-32,A-34)",
     bound("NRES_ELEM_GRADE1TO12_ENROLL"), bound("NRES_HIGH_GRADE1TO12_ENROLL"), true},
};

// B-6 and B-7 write the cell out as a column with true, since bound() gives a light cell and
// kFilled has no column. All lines set whole, so hours print without decimals.
const Line kHours[] = {
    {"B-1", 24924, "Grades K - 12 Core Instruction", bound("ELEM_SUMMERSCHL_GRADEK12_CORE"),
     bound("HIGH_SUMMERSCHL_GRADEK12_CORE"), true},
    {"B-2", 25284, "Grades 7 - 12 Remedial Instruction", bound("ELEM_SUMMERSCHL_GRADE7TO12"),
     bound("HIGH_SUMMERSCHL_GRADE7TO12"), true},
    {"B-3", 25644, "Grades 2 - 9 for Pupils Retained / Recommended for Retention", bound("ELEM_SUMMERSCHL_RET_7TO9"),
     bound("HIGH_SUMMERSCHL_RET_7TO9"), true},
    {"B-4", 26148, "Grades 2 - 6 Pupils at Risk of Retention", bound("ELEM_SUMMERSCHL_RET_2TO6"), kFilled, true},
    {"B-5", 26586, "Grades 2 - 6 Low STAR Score", bound("ELEM_SUMMERSCHL_STAR_2TO6"), kFilled, true},
    {"B-6", 27024, "Grades K - 4 Elementary Intensive Reading Program", {"ELEM_SUMMERSCHL_INT_K4", true}, kFilled,
     true},
    {"B-7", 27528, "Grades 7 - 8 Intensive Algebra Instruction Academies Program",
     {"ELEM_SUMMERSCHL_7TO8_INT_PGM", true}, kFilled, true},
    {"B-8", 28176, "Total Supplemental Instructional Hours       (Sum of B-1 through B-7)",
     bound("ELEM_SUPPL_INS_HR_TOT"), bound("HIGH_SUPPL_INS_HR_TOT"), true},
};

// A track's line of block C: its ADA column is the track letter and this name.
struct TrackLine {
    const char* code;
    int top;
    const char* caption;
    // Completed by the track letter in front: KADA is read as AKADA for track A and EKADA for
    // track E.
    const char* column;
};

const TrackLine kTrackLines[] = {
    {"C-3", 30675, "Kindergarten", "KADA"},       {"C-4", 31107, "Classroom-based", "KClassADA"},
    {"C-5", 31539, "Grades 1 - 3", "G1to3ADA"},   {"C-6", 31971, "Classroom-based", "G1to3ClassADA"},
    {"C-7", 32403, "Grades 4 - 6", "G4to6ADA"},   {"C-8", 32835, "Classroom-based", "G4to6ClassADA"},
    {"C-9", 33267, "Grades 7 - 8", "G7to8ADA"},   {"C-10", 33843, "Classroom-based", "G7to8ClassADA"},
    {"C-11", 34275, "Grades 9 - 12", "G9to12ADA"}, {"C-12", 34707, "Classroom-based", "G9to12ClassADA"},
};
// The index of a letter here also picks its place in the three arrays of lefts below, so a further
// track needs an entry in each of them.
const char kTracks[] = {'A', 'B', 'C', 'D', 'E'};
// Tracks A to D stand 1440 apart but E only 1296 after D. With a width of 1170, D ends at 8646,
// still clear of E at 8772.
constexpr int kTrackValueLefts[] = {3156, 4596, 6036, 7476, 8772};
constexpr int kTrackValueWidth = 1170;
constexpr int kTrackHeadLefts[] = {3189, 4629, 6069, 7509, 8805};
// The day boxes are wider than the ADA boxes and have lefts of their own, 1728 apart. The last
// starts at 8340, in line with the C-1 and waiver boxes, and both sets end at 9942.
constexpr int kTrackDayLefts[] = {1428, 3156, 4884, 6612, 8340};
constexpr int kDayWidth = 1602;
// The height as designed, before any growth: the last line, C-12, starts at 34707 and takes 315,
// which leaves 78 below it.
constexpr int kDetailHeight = 35100;

// Measures text with the font and width it will be printed in; a caller that measures with other
// values than its label uses would reserve the wrong room.
int heightOf(const QString& text, const ReportFont& font, int width)
{
    // Counts at least one line, so an empty text still has a height. The type is spelled out
    // because std::max needs both arguments to be of one type.
    const qsizetype lines = std::max<qsizetype>(1, ReportLayout::wrappedLines(text, font, width).size());
    // Rounded up after multiplying, so a fraction of a unit is never cut off: 3 lines of 203.5
    // give 611.
    return int(std::ceil(double(lines) * ReportLayout::lineHeight(font)));
}

// Moves each block of the detail down by as much as the blocks above it grew.
class Placer {
public:
    // The top of the block the form places at that top, that high.
    int top(int designedTop, int height)
    {
        // Growth first uses up the gap the form leaves below a block. With no shift so far, an
        // A-19 of height 850 at 8733 ends at 9583, so A-20 moves from 9525 to 9583 and the shift
        // becomes 58; at a height of 700 it would stay at 9525.
        const int y = std::max(designedTop + shift_, bottom_);
        // Never falls, as the new top is at least the designed one plus the old shift. Later
        // blocks therefore keep their designed distances and do not creep back up.
        shift_ = y - designedTop;
        bottom_ = y + height;
        return y;
    }
    // After the last block this is the total growth, which finish() adds to the section.
    int shift() const { return shift_; }

private:
    int shift_ = 0;
    int bottom_ = 0;
};

// Writes the detail block by block; each block prints whole on one page.
class DetailWriter {
public:
    // Keeps a reference, so the section must outlive the writer. The constructor below uses one
    // only within its own body.
    explicit DetailWriter(ReportSection& detail) : detail_(detail) {}

    // A bound value right-aligned in its box with its own underline.
    void value(const QString& column, const QRect& box, const QString& format)
    {
        // The control is named after its column, as is its underline, so a column should be
        // printed once in the detail if names are to stay distinct.
        detail_.addField(QStringLiteral("txt") + column, box, column, kText, Qt::AlignRight).format = format;
        underline(column, box);
    }

    void underline(const QString& name, const QRect& box)
    {
        // QRect::bottom() is top plus height minus one, so the 1 brings the line to the true lower
        // edge: a box of 300 at 1326 is underlined at 1626. This falls within the 15 that callers
        // reserve beyond the cell height.
        detail_.addLine(QStringLiteral("ln") + name, {box.left(), box.bottom() + 1, box.width(), 0});
    }

    // The cease question (hidden at Annual, its room kept) and the start date.
    void questions(bool ceaseShown)
    {
        // Placed whether the question shows or not; ceaseShown changes the visibility of its three
        // controls and leaves the start date where it is.
        const int cease = place(174, kCellHeight + 15);
        detail_.addLabel(QStringLiteral("Lbl200"), {180, cease, 8316, kCellHeight},
                         QStringLiteral("Did the charter school cease operation during the current fiscal year?"), kBold)
            .visible = ceaseShown;
        detail_.addField(QStringLiteral("Txt200"), {8176, cease, 1900, kCellHeight}, QStringLiteral("CEASE"), kText,
                         Qt::AlignRight)
            .visible = ceaseShown;
        detail_.addLine(QStringLiteral("Ln200"), {8757, cease + kCellHeight, 1314, 0}).visible = ceaseShown;

        // A block of its own, so the date and its label stay together independently of the cease
        // question.
        const int date = place(606, kCellHeight + 15);
        detail_.addLabel(QStringLiteral("lblDater"), {180, date, 7900, kCellHeight},
                         QStringLiteral("Enter Date (month, day, year) that instruction commenced"), kBold);
        detail_.addField(QStringLiteral("txtDater"), {8176, date, 1900, kCellHeight}, QStringLiteral("Dater"), kText,
                         Qt::AlignRight);
        detail_.addLine(QStringLiteral("lnDater"), {8757, date + kCellHeight, 1314, 0});
    }

    // A block title; the first also carries the column heads beside it.
    void title(const QString& name, int designedTop, const QString& text, int width, bool columnHeads = false)
    {
        const int height = heightOf(text, kBold, width);
        // With column heads the block is at least one cell high, so a short title cannot let the
        // next block run into the heads beside it.
        const int y = place(designedTop, std::max(height, columnHeads ? kCellHeight : 0));
        detail_.addLabel(name, {180, y, width, height}, text, kBold).wordWrap = true;
        // The heads need room to the right: the resident title is 5800 wide from 180 and ends at
        // 5980, before the first head at 6064.
        if (!columnHeads)
            return;
        detail_.addLabel(QStringLiteral("lblElementary"), {6064, y + 9, 1900, kCellHeight}, QStringLiteral("Elementary"),
                         kBold, Qt::AlignRight);
        detail_.addLabel(QStringLiteral("lblHighSchool"), {8084, y + 9, 1900, kCellHeight},
                         QStringLiteral("High School"), kBold, Qt::AlignRight);
    }

    // A subheading between two lines of a table, placed as its own block, so the caller must call
    // it before the line it stands over.
    void heading(const QString& name, int designedTop, const QString& text)
    {
        const int y = place(designedTop, heightOf(text, kBold, kCaptionWidth));
        detail_.addLabel(name, {165, y, kCaptionWidth, kCellHeight}, text, kBold);
    }

    void line(const Line& l)
    {
        // Control names carry the code without its dash: A-13 gives lblCaptionA13 and lblLineA13.
        const QString id = QString::fromLatin1(l.code).remove(QLatin1Char('-'));
        const QString caption = QString::fromLatin1(l.caption);
        const int captionHeight = heightOf(caption, kText, kCaptionWidth);
        // The block takes the wrapped caption or one cell with its underline, whichever is taller.
        // A one-line caption therefore still reserves 315.
        const int y = place(l.top, std::max(captionHeight, kCellHeight + 15));
        detail_.addLabel(QStringLiteral("lblCaption") + id, {kCaptionLeft, y, kCaptionWidth, captionHeight}, caption,
                         kText)
            .wordWrap = true;
        detail_.addLabel(QStringLiteral("lblLine") + id, {kCodeLeft, y, kCodeWidth, kCellHeight},
                         QString::fromLatin1(l.code), kText, Qt::AlignHCenter);
        // The suffixes _1 and _2 tell the two sides apart in the names of dark boxes and empty
        // cells; a bound value is named by its column instead.
        cell(id + QStringLiteral("_1"), l.elementary, kElementary, y, l.whole ? kCount : kAda);
        cell(id + QStringLiteral("_2"), l.high, kHigh, y, l.whole ? kCount : kAda);
    }

    void bar(int designedTop)
    {
        // Takes part in the placing like any other block, so the rule moves down with whatever
        // grew above it.
        const int y = place(designedTop, 45);
        detail_.addLine(QStringLiteral("Bar") + QString::number(designedTop), {144, y, 9930, 45});
    }

    // Block C: the single-track days, the waiver and each track's days, then
    // each track's ADA by grade span.
    void days()
    {
        const int single = place(28860, kCellHeight);
        detail_.addLabel(QStringLiteral("lblSingleTrack"), {165, single, 3000, kCellHeight},
                         QStringLiteral("Single Track"), kBold);
        // Reserves from the caption's top at 29073 to the bottom of the day box at 29391, plus 15
        // for the underline. Subtracting the designed top leaves the block's offset, which is
        // added to each control so that their distances inside the block stay as designed.
        const int st = place(29073, 29391 + 15 - 29073) - 29073;
        daysCaption(QStringLiteral("lblSingleTrackDays"), 29073 + st);
        detail_.addLabel(QStringLiteral("lblLineC1"), {7794, 29073 + st, 465, kCellHeight}, QStringLiteral("C-1"), kText,
                         Qt::AlignHCenter);
        value(QStringLiteral("NumberOfSchDayST"), {8340, 29091 + st, kDayWidth, kCellHeight}, kCount);

        // The same for the multi-track block, whose lowest controls are the track day boxes from
        // 29955 to 30255. Title, waiver, caption and the five boxes share this one offset because
        // they form a single block.
        const int mt = place(29424, 30255 + 15 - 29424) - 29424;
        detail_.addLabel(QStringLiteral("lblMultiTrack"), {165, 29424 + mt, 3000, kCellHeight},
                         QStringLiteral("Multi Track"), kBold);
        detail_.addLabel(QStringLiteral("lblSBEAppWa"), {6192, 29520 + mt, 2160, kCellHeight},
                         QStringLiteral("SBE Approved waiver"), kBold);
        value(QStringLiteral("CHECKSBEAppWa"), {8340, 29523 + mt, kDayWidth, kCellHeight}, kCount);
        // Below the title however tall the font sets it.
        daysCaption(QStringLiteral("lblMultiTrackDays"),
                    std::max(29649, 29424 + int(std::ceil(ReportLayout::lineHeight(kBold)))) + mt);
        // Stands to the left of track A's box: it ends at 1203 and the box starts at 1428.
        detail_.addLabel(QStringLiteral("lblLineC2"), {738, 29937 + mt, 465, kCellHeight}, QStringLiteral("C-2"), kText,
                         Qt::AlignHCenter);
        // One box per track, bound to the letter and NumberOfSchDayMT, such as CNumberOfSchDayMT
        // for track C.
        for (size_t t = 0; t < std::size(kTracks); ++t)
            value(QLatin1Char(kTracks[t]) + QStringLiteral("NumberOfSchDayMT"),
                  {kTrackDayLefts[t], 29955 + mt, kDayWidth, kCellHeight}, kCount);

        // The ADA title and the five track heads share one top, and so one block.
        const int heads = place(30369, kCellHeight);
        detail_.addLabel(QStringLiteral("lblAdaAtP2"), {144, heads, 3000, kCellHeight},
                         QStringLiteral("ADA Reported at P-2"), kBold);
        for (size_t t = 0; t < std::size(kTracks); ++t)
            detail_.addLabel(QStringLiteral("lblTrack") + QLatin1Char(kTracks[t]), {kTrackHeadLefts[t], heads, 1143, kCellHeight},
                             QStringLiteral("TRACK ") + QLatin1Char(kTracks[t]), kBold, Qt::AlignHCenter);

        // Each line is a block holding its caption, its code and five values. On C-7 track B
        // prints BG4to6ADA.
        for (const TrackLine& l : kTrackLines) {
            const QString id = QString::fromLatin1(l.code).remove(QLatin1Char('-'));
            const int y = place(l.top, kCellHeight + 15);
            detail_.addLabel(QStringLiteral("lblCaption") + id, {306, y, 2193, kCellHeight},
                             QString::fromLatin1(l.caption), kText, Qt::AlignHCenter);
            detail_.addLabel(QStringLiteral("lblLine") + id, {2610, y, 465, kCellHeight}, QString::fromLatin1(l.code),
                             kText, Qt::AlignHCenter);
            for (size_t t = 0; t < std::size(kTracks); ++t)
                value(QLatin1Char(kTracks[t]) + QString::fromLatin1(l.column),
                      {kTrackValueLefts[t], y, kTrackValueWidth, kCellHeight}, kAda);
        }
    }

    // Ends the last block; gives the detail's height.
    int finish()
    {
        // A block is otherwise closed by the next call of place(), and after the last one there is
        // none.
        detail_.keepTogether(blockStart_);
        // The last block has a fixed height of 315, so the shift it was placed with covers all the
        // growth there was.
        return kDetailHeight + placer_.shift();
    }

private:
    // The top of the next block; the controls added since the last one form a block.
    int place(int designedTop, int height)
    {
        // Has to come before blockStart_ moves on, as it closes the previous block by its old
        // start. Controls must be added after their own call of place(), or they would count to
        // the block before. The first call comes before this writer has added a control.
        detail_.keepTogether(blockStart_);
        blockStart_ = detail_.controls().size();
        return placer_.top(designedTop, height);
    }

    // Does not place anything: y already holds the offset of the block that calls it, once for C-1
    // and once for C-2.
    void daysCaption(const QString& name, int y)
    {
        detail_.addLabel(name, {165, y, 5895, kCellHeight},
                         QStringLiteral("Number of school days from July 1 through June 30"), kText);
    }

    void cell(const QString& name, const Cell& c, const Column& column, int y, const QString& format)
    {
        // The underline goes by this full cell even when the box painted in it is the narrower
        // dark one.
        const QRect box(column.left, y, kCellWidth, kCellHeight);
        // Filled and bound are tested apart, since B-6 and B-7 are both. The dark box is added
        // ahead of the value, and each case ends with an underline, from value() or directly.
        if (c.filled)
            detail_.addBox(QStringLiteral("cell") + name, {column.filledLeft, y, kFilledWidth, kCellHeight}).filled = true;
        if (c.column)
            value(QString::fromLatin1(c.column), box, format);
        else
            underline(QStringLiteral("cell") + name, box);
    }

    ReportSection& detail_;
    Placer placer_;
    // Index in the section's controls of the first one in the open block.
    size_t blockStart_ = 0;
};

} // namespace

rptATT_CS_RL::rptATT_CS_RL() : EntryFormReport(designerName(), kWidth)
{
    // The period is read here, once, so the visibility of the cease question is settled when the
    // report is built; a later change of period does not alter this object.
    DetailWriter w(body());
    // The cease question is the program's period's, as the form was opened for it.
    w.questions(gGlobal().ReportPeriod != 3);
    w.title(QStringLiteral("lblResident"), 951, QStringLiteral("Regular Elementary and High School - Resident"), 5800,
            true);
    for (const Line& l : kResident) {
        // Called ahead of A-17 so that the tops keep rising: A-16 at 7221, the subheading at 7530,
        // A-17 at 7869.
        if (QLatin1String(l.code) == QLatin1String("A-17"))
            w.heading(QStringLiteral("lblExtendedYear"), 7530, QStringLiteral("Extended Year ADA  (Divisor 175)"));
        w.line(l);
    }
    w.title(QStringLiteral("lblNonResident"), 12387, QStringLiteral("Regular Elementary and High School - Non-Resident"),
            5800);
    for (const Line& l : kNonResident) {
        // Here the subheading at 18906 goes between A-41 at 18513 and A-42 at 19161.
        if (QLatin1String(l.code) == QLatin1String("A-42"))
            w.heading(QStringLiteral("lblExtendedYearNR"), 18906, QStringLiteral("Extended Year ADA  (Divisor 175)"));
        w.line(l);
    }
    // Uses nearly the full width, as no column heads stand beside it, and its block grows if the
    // text wraps.
    w.title(QStringLiteral("lblHours"), 24549,
            QStringLiteral("Supplemental Instruction Hours Summer School/Before School/After School/Saturday/Intersession"),
            9831);
    for (const Line& l : kHours)
        w.line(l);
    // The rule at 28686 parts the hours, whose last line is at 28176, from block C, which starts
    // at 28860.
    w.bar(28686);
    w.days();
    // Set at the end because the total shift is known only when all blocks are placed.
    body().setHeight(w.finish());
}
