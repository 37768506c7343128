/*
 * Builds the window by handing the supplement description to the host.
 */
#include "screens/att_sd_res/frmATT_SD_SUPP.h"

#include "screens/att_sd_res/AttSdResScreens.h"

frmATT_SD_SUPP::frmATT_SD_SUPP(QWidget* parent) : EntryHostWindow(AttSdResScreens::supplement(), parent) {}
