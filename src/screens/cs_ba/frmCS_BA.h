#pragma once

#include "screens/common/EntryHostWindow.h"

// The basic aid supplement screen (form 50, table CS_BA), built from its description.
class frmCS_BA : public EntryHostWindow {
    Q_OBJECT
public:
    explicit frmCS_BA(QWidget* parent = nullptr);
};
