#pragma once

#include "exchange/FtpSettings.h"
#include "exchange/FtpUpload.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Submit Datafile": sends one sealed export file to the agency's FTP server,
// with the FTP configuration behind "Advanced..". The transfer runs beside
// the window, whose Cancel (or closing) stops it.
class frmTransfer : public QDialog {
    Q_OBJECT
public:
    explicit frmTransfer(QWidget* parent = nullptr);

    void cmdSelectFile_Click();
    void cmdConfigure_Click();
    void cmdOkFTP_Click();
    void cmdCancelFTP_Click();
    // Starts uploading one file with the current settings; the status line
    // shows the progress and how it went.
    void ExportFile(const QString& path);
    bool uploading() const { return upload_ != nullptr; }

    const FtpSettings& settings() const { return settings_; }
    bool configurationShown() const;
    // Where the upload report goes; the status-log window unless replaced.
    std::function<void(const QString&)> showReport;

protected:
    void closeEvent(QCloseEvent* event) override;
    // Escape takes the path of the close box.
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillBoxes();
    void boxEdited();
    void showConfiguration(bool shown);
    void requireTlsToggled(bool on);
    void setUploading(bool on);
    void uploadFinished(const FtpUpload::Outcome& outcome);
    void report(const QString& ending);
    QLineEdit* box(const char* name, int left, int top, int width, const char* caption);

    FtpSettings settings_;
    bool changed_ = false;
    bool filling_ = false;
    FtpUpload* upload_ = nullptr;
    QString uploadPath_;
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
