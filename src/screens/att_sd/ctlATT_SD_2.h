#pragma once

#include "screens/common/EntryPage.h"

// Page B of the district attendance form: ROC/P and adult ADA.
class ctlATT_SD_2 : public EntryPage {
    Q_OBJECT
public:
    explicit ctlATT_SD_2(QWidget* parent = nullptr);
    // The grade span, then the ROC/P and adult-education rules, which only close boxes.
    void SetLEAType(clsGlobalParam& param) override;
};
