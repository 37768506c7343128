#pragma once

#include "screens/infant_funding/InfantFundingReports.h"

#include <QDialog>

class QPushButton;
class QRadioButton;
class clsGlobalParam;

// The infant funding screen's report choice: allocation, transfer or
// justification of the SELPA and period in work, each viewed in its preview.
// The window stays open for another report until Cancel.
class frmInfantFundingPrintChoice : public QDialog {
    Q_OBJECT
public:
    // report: the routine arguments 1 to 11 (the form code is not read).
    explicit frmInfantFundingPrintChoice(const InfantFundingReportArgs& report, QWidget* parent = nullptr);

    void cmdView_Click();

    // The choice for the LEA, year and period of the screen's parameter
    // object, shown modally.
    static void showFor(const clsGlobalParam& screen);

private:
    InfantFundingReportArgs report_;
    QRadioButton* optAllocationData_ = nullptr;
    QRadioButton* optTransfer_ = nullptr;
    QRadioButton* optJustification_ = nullptr;
};
