#include "screens/att_cs_rl/frmATT_CS_RL.h"

#include "screens/att_cs_rl/AttCsRlScreen.h"
#include "screens/att_cs_rl/RevenueLimitRules.h"
#include "screens/charter/DaysPage.h"

namespace {

CharterScreenRules rules()
{
    CharterScreenRules r;
    r.block.ceaseTop = 120;
    r.block.firstYearTop = 360;
    r.block.dateTop = 600;
    r.block.labelA = true;
    // The cease pair stands in a frame 120 twips in from the page's edge.
    r.block.ceaseYesLeft = 8445;
    r.block.ceaseNoLeft = 9305;
    r.block.firstYearNoLeft = 9300;
    r.refusal = &RevenueLimitRules::refusal;
    return r;
}

} // namespace

frmATT_CS_RL::frmATT_CS_RL(QWidget* parent) : CharterHostWindow(AttCsRlScreen::description(), rules(), parent) {}

// The days page moves on to its first box only at Annual, on a stored row
// with a track mode chosen; elsewhere the focus stays on the page.
bool frmATT_CS_RL::entersPage(int index)
{
    if (index != kDays)
        return true;
    return host().GParam.ReportPeriod == 3 && host().core().onRow() &&
           (daysPage()->SingleTrack() || daysPage()->MultiTrack());
}
