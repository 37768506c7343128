#pragma once

#include "screens/common/EntryHostWindow.h"

// The special-education cost pool claim screen (form 100), built from its
// description; a save is refused for dates that are not whole, a missing ID
// and an ID another claim of the LEA holds.
class frmSeCostPool : public EntryHostWindow {
    Q_OBJECT
public:
    explicit frmSeCostPool(QWidget* parent = nullptr);
};
