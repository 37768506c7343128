/*
 * Closes boxes on page B by what the LEA may report: the base page applies its own rule first,
 * then the ROC/P type and an adult-education lookup each disable more.
 */
#include "screens/att_sd/ctlATT_SD_2.h"

#include "app/ControlRoutines.h"
#include "app/clsGlobalParam.h"
#include "data/clsMyAdoUtils.h"
#include "platform/NumericBox.h"
#include "screens/att_sd/AttSdLeaRules.h"
#include "screens/att_sd/AttSdPages.h"

ctlATT_SD_2::ctlATT_SD_2(QWidget* parent) : EntryPage(AttSdPages::pageB(), parent) {}

void ctlATT_SD_2::SetLEAType(clsGlobalParam& param)
{
    EntryPage::SetLEAType(param);
    const clsGlobalParam& global = gGlobal();
    if (AttSdLeaRules::rocpClosesLines(global.RocpType)) {
        DisableControl(box(QStringLiteral("ELEM_REG_OCCU_ADA")));
        DisableControl(box(QStringLiteral("HIGH_REG_OCCU_ADA")));
    }
    // Looked up by report year, county and district over the shared connection. A true answer
    // closes the three adult boxes, the opposite sense to page D's apprentice test.
    if (AttSdLeaRules::adultEdParticipation(clsMyAdoUtils::shared()->Conn(), global.ReportYear, global.CountyID,
                                            global.DistrictID)) {
        DisableControl(box(QStringLiteral("HIGH_ADULT_EDU_CONCURR")));
        DisableControl(box(QStringLiteral("HIGH_ADULT_EDU_NOT_CONCURR")));
        DisableControl(box(QStringLiteral("HIGH_ADULT_STU_18TH_FULL_STUDY")));
    }
}
