#pragma once

#include "framework/ScreenDescription.h"

// Lines of the charter schools' printed forms, for the described form layout:
// a line with an elementary and a high-school cell, a line of its own cells,
// a line printing its value as text, headings, and the parts the block-grant
// forms share (the cease question and start date, the days of operation).
namespace CharterPrintedLines {

constexpr int kAda = 2;
constexpr int kCount = 0;

// A cell of the column; empty prints dark.
ScreenCell cell(const QString& column, bool asText = false);
// A line with a value in the elementary column, the high-school column or both.
ScreenLine line(const QString& code, const QString& caption, const QString& elementary, const QString& high,
                int decimals = kAda);
// A line of its own cells only, no dark cells beside them.
ScreenLine valuesLine(const QString& code, const QString& caption, const QStringList& columns, int decimals);
ScreenLine textLine(const QString& caption, const QString& column);
ScreenHeading heading(const QString& caption, const QStringList& columnTitles = {});

// "Did the charter school cease operation during the current fiscal year?"
// (CEASE, printed before Annual only) and the start date (Dater).
void addCeaseAndDate(ScreenPage& page);
void addStartDate(ScreenPage& page);
// The days of a single-track school, the waiver, and each track's days and
// P-2 ADA side by side under "TRACK A" to "TRACK E"; lines codeLetter-1 to -12.
ScreenPage daysPage(const QString& codeLetter, int trackAdaDecimals = kAda);

} // namespace CharterPrintedLines
