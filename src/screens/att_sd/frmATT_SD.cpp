/*
 * Builds the window by handing the screen's description to the host.
 */
#include "screens/att_sd/frmATT_SD.h"

#include "screens/att_sd/AttSdScreen.h"

frmATT_SD::frmATT_SD(QWidget* parent) : EntryHostWindow(AttSdScreen::description(), parent) {}
