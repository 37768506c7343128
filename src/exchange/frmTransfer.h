#pragma once

#include "exchange/FtpSettings.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Submit Datafile": sends one export file to the agency's FTP server, with
// the FTP configuration behind "Advanced..".
class frmTransfer : public QDialog {
    Q_OBJECT
public:
    explicit frmTransfer(QWidget* parent = nullptr);

    void cmdSelectFile_Click();
    void cmdConfigure_Click();
    void cmdOkFTP_Click();
    void cmdCancelFTP_Click();
    // Uploads one file with the current settings; the status line tells how it went.
    void ExportFile(const QString& path);

    const FtpSettings& settings() const { return settings_; }
    bool configurationShown() const;
    // Where the upload report goes; the status-log window unless replaced.
    std::function<void(const QString&)> showReport;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillBoxes();
    void boxEdited();
    void showConfiguration(bool shown);
    QLineEdit* box(const char* name, int left, int top, int width, const char* caption);

    FtpSettings settings_;
    bool changed_ = false;
    bool filling_ = false;
    QLabel* lblStatus = nullptr;
    QLineEdit* txtExportMDB = nullptr;
    QPushButton* cmdSelectFile = nullptr;
    QPushButton* cmdConfigure = nullptr;
    QPushButton* cmdCancel = nullptr;
    QGroupBox* fraConfig = nullptr;
    QLineEdit* txtServer = nullptr;
    QLineEdit* txtDirectory = nullptr;
    QLineEdit* txtPort = nullptr;
    QLineEdit* txtUsername = nullptr;
    QLineEdit* txtPassword = nullptr;
    QCheckBox* chkRequireTls = nullptr;
    QPushButton* cmdOkFTP = nullptr;
    QPushButton* cmdCancelFTP = nullptr;
};
