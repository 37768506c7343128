/*
 * Opens the generic entry window on the allocation description with the screen's parameters.
 */
#include "screens/att_cs_bg_coe/frmAttCoeBgADA.h"

#include "screens/att_cs_bg_coe/AttCsBgCoeScreen.h"

frmAttCoeBgADA::frmAttCoeBgADA(const clsGlobalParam& screen, QWidget* parent)
    : EntryHostWindow(AttCsBgCoeScreen::allocation(), parent, &screen)
{
}
