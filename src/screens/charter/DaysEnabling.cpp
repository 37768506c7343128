#include "screens/charter/DaysEnabling.h"

namespace DaysEnabling {

DaysControls rule(int period, bool ceased, double singleTrackDays, bool trackShown, std::optional<int> recordType)
{
    DaysControls c;
    if (recordType && *recordType != 2) {
        c.clearModes = true;
        c.multiTrack = c.singleTrack = c.windowColour = ceased;
        return c;
    }
    const bool annual = period == 3;
    // Every tagged control: open at Annual, else open only for a ceased school.
    const bool open = annual || ceased;
    c.windowColour = open;
    c.multiTrack = c.singleTrack = open;
    c.waiver = annual || ceased;
    c.modeButtons = annual || ceased;
    if (singleTrackDays > 0) {
        c.multiTrack = c.waiver = false;
        c.singleTrack = true;
    } else if (trackShown) {
        // A track on view shuts the single-track days, at Annual too: days typed
        // there would make the save clear every other track of the row.
        if (open) {
            c.multiTrack = c.waiver = true;
            c.singleTrack = false;
        }
    } else {
        c.multiTrack = c.waiver = c.singleTrack = false;
    }
    if (!annual)
        c.modeButtons = c.waiver = ceased;
    return c;
}

} // namespace DaysEnabling
