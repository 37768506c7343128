/*
 * Opens the shared entry window on the ROC/P district description.
 */
#include "screens/rocp/frmRocpDistrict.h"

#include "screens/rocp/RocpScreens.h"

frmRocpDistrict::frmRocpDistrict(QWidget* parent) : EntryHostWindow(RocpScreens::district(), parent) {}
