#pragma once

#include "screens/common/EntryHostWindow.h"

// The district attendance screen (form 21, table ATT_SD): one district's row
// for the fiscal year and period on four pages.
class frmATT_SD : public EntryHostWindow {
    Q_OBJECT
public:
    explicit frmATT_SD(QWidget* parent = nullptr);

    static EntryForm form();
    // Page A to D as their own classes.
    static EntryPage* makePage(int index, QWidget* parent);
};
