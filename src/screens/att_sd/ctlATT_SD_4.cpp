/*
 * Closes boxes on page D by what the LEA may report: after the base page's own rule, the ROC/P
 * type and an apprentice lookup each disable a pair of boxes.
 */
#include "screens/att_sd/ctlATT_SD_4.h"

#include "app/ControlRoutines.h"
#include "app/clsGlobalParam.h"
#include "data/clsMyAdoUtils.h"
#include "platform/NumericBox.h"
#include "screens/att_sd/AttSdLeaRules.h"
#include "screens/att_sd/AttSdPages.h"

ctlATT_SD_4::ctlATT_SD_4(QWidget* parent) : EntryPage(AttSdPages::pageD(), parent) {}

void ctlATT_SD_4::SetLEAType(clsGlobalParam& param)
{
    EntryPage::SetLEAType(param);
    const clsGlobalParam& global = gGlobal();
    if (AttSdLeaRules::rocpClosesLines(global.RocpType)) {
        DisableControl(box(QStringLiteral("ELEM_ADA_JOBWELL1")));
        DisableControl(box(QStringLiteral("HIGH_ADA_JOBWELL1")));
    }
    // Note the negation: the hours stay as the grade span left them when the lookup finds a
    // program, and both boxes close when it finds none.
    if (!AttSdLeaRules::apprenticeProgram(clsMyAdoUtils::shared()->Conn(), global.ReportYear, global.CountyID,
                                          global.DistrictID)) {
        DisableControl(box(QStringLiteral("HIGH_APPRENTICE_HR")));
        DisableControl(box(QStringLiteral("ELEM_APPRENTICE_HR")));
    }
}
