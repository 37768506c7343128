#pragma once

#include "framework/ScreenDescription.h"

// The lines of the cost pool claim and NPS/LCI estimate pages: a caption and
// its line code, then one cell in the value column (a shown text, a date, a
// text or an amount with its "$").
namespace SelpaPageLines {

// Captions from 180, codes at 4395, values at 5280 (the estimate's at 5145).
LineGrid selpaGrid(int valueLeft = 5280);

ScreenCell cell(const char* column, const char* tip, CellKind kind = CellKind::Number);
// The caption's tool tip is the caption and a colon.
ScreenLine line(const char* code, const char* caption, int top, std::vector<ScreenCell> cells = {});
// A text of the row shown in a label of its own name.
ScreenLine shown(const char* code, const char* caption, int top, const char* column, const char* control,
                 int height = 255, int width = 5055);
ScreenLine dated(const char* code, const char* caption, int top, const char* column);
// An amount with a "$" at signLeft (0: none); decimals 2, or 0 for a count.
ScreenLine amount(const char* code, const char* caption, int top, const char* column, int signLeft,
                  int decimals = 2);

} // namespace SelpaPageLines
