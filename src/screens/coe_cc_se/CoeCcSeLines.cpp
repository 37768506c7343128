/*
 * Supplies the parts that the form 47 and form 88 screens are built from. line makes a complete
 * two-box line; tipped, total and tall take a line by value and return it changed, so calls can be
 * nested around line. screen makes the frame with one page that has no lines yet, which the caller
 * then fills.
 */
#include "screens/coe_cc_se/CoeCcSeLines.h"

namespace CoeCcSeLines {

// These captions serve both screens, so a new wording shows on both forms.
const char* const kSpecialDayClass = "Special Day Class";
const char* const kSpecialDayClassExtended = "Special Day Class Extended Year";
const char* const kNonpublic = "Special Ed - Nonpublic, Nonsectarian Schools [E.C. 56366(a)(7)]";
const char* const kNonpublicExtended = "Special Ed - Extended Year - Nonpublic, Nonsectarian Schools [E.C. 56366(a)(7)]";
const char* const kLicensed = "Special Ed - Non-Public Schools / Licensed Children's Institution [E.C. 56836.16]";
const char* const kTotal = "Total ADA";

namespace {

ScreenCell box(const char* column, const char* tag, const QString& tip)
{
    ScreenCell c;
    c.column = QString::fromLatin1(column);
    c.tag = QString::fromLatin1(tag);
    c.toolTip = tip;
    c.digits = 7;
    return c;
}

} // namespace

ScreenLine line(const char* code, const QString& caption, int top, const char* elementary, const char* high)
{
    ScreenLine l;
    l.code = QString::fromLatin1(code);
    l.caption = caption;
    l.captionTip = caption;
    l.top = top;
    // The order matters: AttCoeCcSeScreen::closedByGradeSpan finds the elementary and high-school
    // columns by position.
    l.cells = {box(elementary, "elem", caption), box(high, "high", caption)};
    return l;
}

ScreenLine tipped(ScreenLine l, const QString& tip, bool captionToo)
{
    for (ScreenCell& c : l.cells)
        c.toolTip = tip;
    // Without captionToo the caption keeps the tip that line gave it, its own full text.
    if (captionToo)
        l.captionTip = tip;
    return l;
}

ScreenLine total(ScreenLine l)
{
    for (ScreenCell& c : l.cells) {
        // Replaces the "elem" or "high" tag, so a total box is told apart by its position alone.
        c.tag = QStringLiteral("disabled");
        c.digits = 9;
    }
    return l;
}

ScreenLine tall(ScreenLine l, int captionHeight)
{
    l.captionHeight = captionHeight;
    return l;
}

ScreenDescription screen(const char* table, int formNo, ResidenceRows::Span span, int helpContext, int surfaceHeight)
{
    ScreenDescription d;
    d.table = QString::fromLatin1(table);
    d.formNo = formNo;
    d.windowName = QStringLiteral("frm") + d.table;
    d.rowKeys = ResidenceRows::keys();
    d.residenceNames = {QStringLiteral("ResCountyName"), QStringLiteral("ResSchoolDistName")};
    // steps receives d at this point, so the table, form number and keys have to be set above.
    d.rows = ResidenceRows::steps(d, span);
    d.keysEveryRow = true;
    d.fixedBorder = true;
    d.grid.surfaceWidth = 10200;
    // Delete stands on the row bar.
    d.buttonLefts = {4020, 5280, 0, 6480, 7740};
    d.barWidth = 9255;
    d.barPanelWidth = 9180;
    // For table AttCoeCcSe the two names are ctlAttCoeCcSe_11 and ctlAttCoeCcSe_1.
    ScreenPage p = ScreenPage::named(QStringLiteral("ctl") + d.table + QStringLiteral("_11"),
                                     QStringLiteral("ctl") + d.table + QStringLiteral("_1"), QStringLiteral("ADA"),
                                     helpContext, surfaceHeight);
    p.gradeTags = false;
    p.blankBeforeParenthesis = true;
    p.residence = ResidencePlace{360, 720, 6100, 6840};
    // Copies p, so later changes must go through d.pages.
    d.pages = {p};
    return d;
}

} // namespace CoeCcSeLines
