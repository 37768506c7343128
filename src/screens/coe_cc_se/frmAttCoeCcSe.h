#pragma once

#include "screens/common/EntryHostWindow.h"

// The county community schools and special education screen (form 88), built from its description.
class frmAttCoeCcSe : public EntryHostWindow {
    Q_OBJECT
public:
    explicit frmAttCoeCcSe(QWidget* parent = nullptr);
};
