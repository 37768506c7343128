/*
 * Opens the shared entry window on the small high school description.
 */
#include "screens/rocp/frmRocpSchool.h"

#include "screens/rocp/RocpScreens.h"

frmRocpSchool::frmRocpSchool(QWidget* parent) : EntryHostWindow(RocpScreens::school(), parent) {}
