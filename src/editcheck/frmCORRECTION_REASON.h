#pragma once

#include "editcheck/CorrectionReasons.h"

#include <QDialog>

class QComboBox;
class QPlainTextEdit;
class QPushButton;

// The prior-year correction reason and note of a form. In prompt mode (opened
// when a corrected form closes) only Close, which saves, leaves it; in review
// mode Save, Delete and Close are offered. Works on the shared correction state.
class frmCORRECTION_REASON : public QDialog {
    Q_OBJECT
public:
    explicit frmCORRECTION_REASON(QWidget* parent = nullptr);

    // Checks and writes reason and note; false (with a message) when either is missing.
    bool SaveReason();
    void cmdSave_Click();
    void cmdDelete_Click();
    void cmdClose_Click();
    // Escape and the close box take the Close path, so typed work is never dropped unasked.
    void reject() override;

private:
    void Form_Load();
    void closeWithStateCleared();

    CorrectionReasons store_;
    std::vector<CorrectionReasons::Reason> reasons_;
    bool prompt_ = false;
    bool changed_ = false;
    QComboBox* cboRCode_ = nullptr;
    QPlainTextEdit* txtnotes_ = nullptr;
    QPushButton* cmdSave_ = nullptr;
    QPushButton* cmdDelete_ = nullptr;
    QPushButton* cmdClose_ = nullptr;
};
