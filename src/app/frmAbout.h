#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QPushButton;

// The about window: product, reporting year and version, and a button that
// starts the system-information tool.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);

    void cmdSysInfo_Click();
    // The system-information programs tried in order; the first found is started.
    static QStringList& sysInfoPrograms();

private:
    void StartSysInfo();

    QLabel* Label7 = nullptr;
    QLabel* lblFiscalYear = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* Label6 = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdSysInfo = nullptr;
};
