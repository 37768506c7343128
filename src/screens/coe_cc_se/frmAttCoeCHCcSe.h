#pragma once

#include "screens/common/EntryHostWindow.h"

// The county-operated charter screen (form 47), built from its description.
class frmAttCoeCHCcSe : public EntryHostWindow {
    Q_OBJECT
public:
    explicit frmAttCoeCHCcSe(QWidget* parent = nullptr);
};
