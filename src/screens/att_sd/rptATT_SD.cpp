/*
 * Feeds the base report its designer name, the screen's description and two Courier New fonts.
 */
#include "screens/att_sd/rptATT_SD.h"

#include "screens/att_sd/AttSdScreen.h"

rptATT_SD::rptATT_SD()
    : DescribedFormReport(designerName(), AttSdScreen::description(),
                          {{QStringLiteral("Courier New"), 9, false}, {QStringLiteral("Courier New"), 9, true}})
{
}
