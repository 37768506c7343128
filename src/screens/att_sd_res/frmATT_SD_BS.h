#pragma once

#include "screens/common/EntryHostWindow.h"

// The basic-aid residence screen (form 22, table ATT_SD_BS): one row per district of
// residence on two pages, built from its description.
class frmATT_SD_BS : public EntryHostWindow {
    Q_OBJECT
public:
    explicit frmATT_SD_BS(QWidget* parent = nullptr);
};
