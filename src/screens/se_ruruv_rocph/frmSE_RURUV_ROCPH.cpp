/*
 * Passes the shared screen description to the base window and adds no behaviour.
 */
#include "screens/se_ruruv_rocph/frmSE_RURUV_ROCPH.h"

#include "screens/se_ruruv_rocph/RocphScreen.h"

frmSE_RURUV_ROCPH::frmSE_RURUV_ROCPH(QWidget* parent) : EntryHostWindow(RocphScreen::description(), parent) {}
