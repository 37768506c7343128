/*
 * Builds the window by handing the basic-aid description to the host.
 */
#include "screens/att_sd_res/frmATT_SD_BS.h"

#include "screens/att_sd_res/AttSdResScreens.h"

frmATT_SD_BS::frmATT_SD_BS(QWidget* parent) : EntryHostWindow(AttSdResScreens::basicAid(), parent) {}
