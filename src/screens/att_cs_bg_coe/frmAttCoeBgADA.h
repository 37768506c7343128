#pragma once

#include "screens/common/EntryHostWindow.h"

// The "ADA Allocation" window of the county charter block-grant screen: the
// school's allocation rows by district of residence, one at a time, added
// through the residence dialog. It works on a copy of the screen's parameter
// copy; its saves and deletes keep form 49's certificate number over both tables.
class frmAttCoeBgADA : public EntryHostWindow {
    Q_OBJECT
public:
    explicit frmAttCoeBgADA(const clsGlobalParam& screen, QWidget* parent = nullptr);
};
