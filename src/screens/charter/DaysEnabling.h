#pragma once

#include <optional>

// Which controls of a days-of-operation page are open: the two track-mode
// buttons and the waiver box are set plainly, the track list, the twelve
// numeric boxes take the open (window) or locked (grey) colour besides.
struct DaysControls {
    bool modeButtons = false;
    bool waiver = false;
    bool multiTrack = false;  // the track list and the eleven boxes of the track on view
    bool singleTrack = false; // the single-track days box
    bool windowColour = false; // else grey
    bool clearModes = false;  // both mode buttons are cleared (no event)

    friend bool operator==(const DaysControls&, const DaysControls&) = default;
};

namespace DaysEnabling {

// The page is open at Annual, and at P-1 and P-2 only for a school that
// ceased operation; within it single-track days or a track on view choose
// between the single-track box and the multi-track controls. recordType is
// given on the block-grant page only: a row other than the hours-and-days
// row keeps the mode buttons shut. Days that are no number count as 0.
DaysControls rule(int period, bool ceased, double singleTrackDays, bool trackShown,
                  std::optional<int> recordType = std::nullopt);

} // namespace DaysEnabling
