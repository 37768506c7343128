#pragma once

#include "screens/common/EntryHostWindow.h"

// The high-risk youth screen (form 212), built from its description.
class frmHighRiskYouth : public EntryHostWindow {
    Q_OBJECT
public:
    explicit frmHighRiskYouth(QWidget* parent = nullptr);
};
