/*
 * Opens the basic aid supplement's window from the shared screen description.
 */
#include "screens/cs_ba/frmCS_BA.h"

#include "screens/cs_ba/CsBaScreen.h"

frmCS_BA::frmCS_BA(QWidget* parent) : EntryHostWindow(CsBaScreen::description(), parent) {}
