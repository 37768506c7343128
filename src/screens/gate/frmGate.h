#pragma once

#include "screens/common/EntryHostWindow.h"

// The GATE screen (form 28), built from its description, with "C&harter
// School" in front of the bar: the county's charter school list, open to a
// county office at work as one.
class frmGate : public EntryHostWindow {
    Q_OBJECT
public:
    explicit frmGate(QWidget* parent = nullptr);

    void cmdCharter_Click();

protected:
    // The page takes the focus without moving on into its box.
    bool entersPage(int) override { return false; }
};
