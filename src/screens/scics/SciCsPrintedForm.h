#pragma once

#include "framework/ScreenDescription.h"

// The printed form of the county charter revenue-limit screen (form 55): the
// ADA and hours lines A-1 to C-9 of the school's SciCs row under the column
// titles, and the track band D-1 to D-46 printed once per track row.
namespace SciCsPrintedForm {

// The ADA and hours lines. The high-school cells of C-4 to C-7 print dark;
// without the tracks (rptSciCs) the elementary cells of C-6 and C-7 as well.
const ScreenDescription& lines(bool withTracks);
// The track band: "Single Track" with the track (MyTrack), the single-track
// days, "Multi Track" with the track's days, and the track's ADA by program.
const ScreenDescription& trackBand();
// The track band's value columns, D-1 to D-46 in order.
QStringList trackColumns();

} // namespace SciCsPrintedForm
