/*
 * Passes the description from AttCoeCcSeScreen to EntryHostWindow, whose constructor builds the
 * screen.
 */
#include "screens/coe_cc_se/frmAttCoeCcSe.h"

#include "screens/coe_cc_se/AttCoeCcSeScreen.h"

frmAttCoeCcSe::frmAttCoeCcSe(QWidget* parent) : EntryHostWindow(AttCoeCcSeScreen::description(), parent) {}
