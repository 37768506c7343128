#pragma once

#include "screens/common/EntryPage.h"

// Page D of the district attendance form: other ADA and hours.
class ctlATT_SD_4 : public EntryPage {
    Q_OBJECT
public:
    explicit ctlATT_SD_4(QWidget* parent = nullptr);
    // The grade span, then the ROC/P and apprentice rules, which only close boxes.
    void SetLEAType(clsGlobalParam& param) override;
};
