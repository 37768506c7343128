#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Chooses a reconciled database (TKMLEA_RECON.MDB) and makes it the one the
// program works on, for reconciliation mode or, with "Make permanent", in
// place of the registered working database.
class frmReconciliation : public QDialog {
    Q_OBJECT
public:
    explicit frmReconciliation(QWidget* parent = nullptr);

    // True when the window was closed without a reconciliation (Cancel or the close box).
    bool GetCancel() const { return cancel_; }

    void cmdfile_Click();
    void cmdCancel_Click();

protected:
    void reject() override;

private:
    bool reconcile(const QString& path);

    bool cancel_ = false;
    QLabel* Label1 = nullptr;
    QLineEdit* txtFileName = nullptr;
    QPushButton* cmdfile = nullptr;
    QCheckBox* chkPerm = nullptr;
    QPushButton* cmdCancel = nullptr;
};
