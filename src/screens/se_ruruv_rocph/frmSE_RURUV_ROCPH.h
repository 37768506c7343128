#pragma once

#include "screens/common/EntryHostWindow.h"

// The handicapped-persons ROC/P screen (form 27), built from its description.
class frmSE_RURUV_ROCPH : public EntryHostWindow {
    Q_OBJECT
public:
    explicit frmSE_RURUV_ROCPH(QWidget* parent = nullptr);
};
