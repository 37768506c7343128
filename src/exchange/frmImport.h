#pragma once

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class clsGlobalParam;

// Brings a certified export file into the working database: the user picks
// the file, which is opened with the export password, checked against the
// user's year, period and scope, merged, and reported in the status log.
class frmImport : public QDialog {
    Q_OBJECT
public:
    // GlobeParam: the main window's parameter object, whose LEA in work the file is checked against.
    explicit frmImport(clsGlobalParam& GlobeParam, QWidget* parent = nullptr);

    void cmdfile_Click();
    void cmdClose_Click();

    // What the window asks and shows; tests put their own in.
    std::function<int(const QString& prompt)> askOverwrite;
    std::function<void(const QString& report)> showReport;
    std::function<QString()> exportPassword;

private:
    void runImport(const QString& path);

    clsGlobalParam& param_;
    QLabel* Label1 = nullptr;
    QLineEdit* txtFileName = nullptr;
    QPushButton* cmdfile = nullptr;
    QPushButton* cmdClose = nullptr;
};
