#pragma once

#include <QString>

class MainWindowModel;

// The switches of the working database: the forecasting database of a
// fiscal year, the reconciliation database and back to certification, and
// the forecasting parameter items. Every switch ends with a logout.
class ModeSwitches {
public:
    explicit ModeSwitches(MainWindowModel& m) : m_(m) {}

    // Year items 0 to 3.
    void mnuFY_Click(int index);
    void ToggleForecastingMode(bool cancel);
    void mnuReconciliation_Click();
    void mnuParam_Click();
    void mnuPreload_Click();
    void mnuSelpaParams_Click();

    // "2003 - 04"
    static QString yearText(int index);
    // The year's forecasting database under the program's base path.
    static QString forecastFile(int index);

private:
    void toForecasting(int index);
    void toCertification(const QString& waitText);
    void logout();

    MainWindowModel& m_;
};
