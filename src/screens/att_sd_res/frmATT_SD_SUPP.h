#pragma once

#include "screens/common/EntryHostWindow.h"

// The attendance supplement residence screen (form 25, table ATT_SD_SUPP): one row per district of
// residence on two pages, built from its description.
class frmATT_SD_SUPP : public EntryHostWindow {
    Q_OBJECT
public:
    explicit frmATT_SD_SUPP(QWidget* parent = nullptr);
};
