/*
 * Passes the shared static description to the general entry window.
 */
#include "screens/eds_cs/frmEDS_CS.h"

#include "screens/eds_cs/EdsCsScreen.h"

frmEDS_CS::frmEDS_CS(QWidget* parent) : EntryHostWindow(EdsCsScreen::description(), parent) {}
