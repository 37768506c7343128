#pragma once

#include "screens/common/EntryHostWindow.h"

// The charter school economic-data screen (form 48), built from its description.
class frmEDS_CS : public EntryHostWindow {
    Q_OBJECT
public:
    explicit frmEDS_CS(QWidget* parent = nullptr);
};
