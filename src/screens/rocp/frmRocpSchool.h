#pragma once

#include "screens/common/EntryHostWindow.h"

// The small high school ROC/P screen (form 95, table RocpSchool), built from its description.
class frmRocpSchool : public EntryHostWindow {
    Q_OBJECT
public:
    explicit frmRocpSchool(QWidget* parent = nullptr);
};
