#pragma once

#include "screens/common/EntryHostWindow.h"

// The ROC/P district screen (table RocpDistrict), built from its description.
class frmRocpDistrict : public EntryHostWindow {
    Q_OBJECT
public:
    explicit frmRocpDistrict(QWidget* parent = nullptr);
};
