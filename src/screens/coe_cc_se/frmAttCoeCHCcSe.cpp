/*
 * Passes the description from AttCoeCHCcSeScreen to EntryHostWindow, whose constructor builds the
 * screen.
 */
#include "screens/coe_cc_se/frmAttCoeCHCcSe.h"

#include "screens/coe_cc_se/AttCoeCHCcSeScreen.h"

frmAttCoeCHCcSe::frmAttCoeCHCcSe(QWidget* parent) : EntryHostWindow(AttCoeCHCcSeScreen::description(), parent) {}
