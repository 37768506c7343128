#pragma once

#include "screens/common/EntryHostWindow.h"

// The district attendance screen (form 21, table ATT_SD), built from its description.
class frmATT_SD : public EntryHostWindow {
    Q_OBJECT
public:
    explicit frmATT_SD(QWidget* parent = nullptr);
};
