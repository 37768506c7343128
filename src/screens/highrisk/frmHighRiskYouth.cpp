/*
 * Passes the shared static description to the general entry window.
 */
#include "screens/highrisk/frmHighRiskYouth.h"

#include "screens/highrisk/HighRiskYouthScreen.h"

frmHighRiskYouth::frmHighRiskYouth(QWidget* parent) : EntryHostWindow(HighRiskYouthScreen::description(), parent) {}
