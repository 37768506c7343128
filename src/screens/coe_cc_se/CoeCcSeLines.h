#pragma once

#include "framework/ScreenDescription.h"
#include "screens/common/ResidenceRows.h"

// What the county community schools screen and the county-operated charter
// screen share: the description they start from, and their lines' wording and
// two boxes, elementary (Tag "elem") and high school ("high"), the total
// lines' boxes closed.
namespace CoeCcSeLines {

extern const char* const kSpecialDayClass;
extern const char* const kSpecialDayClassExtended;
extern const char* const kNonpublic;
extern const char* const kNonpublicExtended;
extern const char* const kLicensed;
extern const char* const kTotal;

// A line whose caption is the tool tip of its label and its two boxes.
ScreenLine line(const char* code, const QString& caption, int top, const char* elementary, const char* high);
inline ScreenLine line(const char* code, const char* caption, int top, const char* elementary, const char* high)
{
    return line(code, QString::fromLatin1(caption), top, elementary, high);
}
// The boxes' tool tip where it is not the caption (and the label's too with captionToo).
ScreenLine tipped(ScreenLine l, const QString& tip, bool captionToo);
// A total line: its boxes closed ("disabled") with nine digits before the point.
ScreenLine total(ScreenLine l);
// A caption of this height.
ScreenLine tall(ScreenLine l, int captionHeight);

// What both screens share: rows by district of residence (the grade span as
// given) keyed all at each save, the window's fixed border and button bar, and
// the page of one "ADA" tab with its residence header, its boxes open by their
// own Tags; the table and window "frm" + table, the form, the page's help
// topic and surface height as given.
ScreenDescription screen(const char* table, int formNo, ResidenceRows::Span span, int helpContext, int surfaceHeight);

} // namespace CoeCcSeLines
