#pragma once

#include "batch/BatchRun.h"

#include <QDialog>

class NumericBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

// The batch window "Calculate Revenue Limit ": it shows the run's controls
// and forwards its clicks, keys and close requests to the run.
class frmBatch : public QDialog {
    Q_OBJECT
public:
    frmBatch(Database& db, clsGlobalParam& global, BatchRun::Hooks hooks, QWidget* parent = nullptr);

    BatchRun& run() { return run_; }

    // Opens the window modally on the shared connection.
    static void showModal();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void reject() override;

private:
    void build();
    void refresh();
    void cmdStart_Click();
    void cmdTax_Click();
    NumericBox* taxBox(QWidget* parent, const char* name, int top, bool negative);

    BatchRun run_;
    QGroupBox* Frame1 = nullptr;
    QComboBox* cboBatch = nullptr;
    QLabel* lblStatus = nullptr;
    QLabel* lblBatchName = nullptr;
    QLabel* lblPercent = nullptr;
    QFrame* Picture1 = nullptr;
    QFrame* Shape1 = nullptr;
    QPushButton* cmdStart = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdAbort = nullptr;
    QPushButton* cmdTax = nullptr;
    QPushButton* cmdClose = nullptr;
    QGroupBox* Frame2 = nullptr;
    NumericBox* txtLocRev = nullptr;
    NumericBox* txtMisc = nullptr;
    NumericBox* txtTotCharter = nullptr;
    bool refreshing_ = false;
    bool closeAfterRun_ = false;
};
