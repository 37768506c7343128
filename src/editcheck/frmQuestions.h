#pragma once

#include "editcheck/CertQuestions.h"

#include <QDialog>
#include <array>
#include <memory>

class QPlainTextEdit;
class QPushButton;
class QRadioButton;

// The certification questionnaire shown before a certified export: the
// statement and questions of the logged-on user's role, with the answers kept
// for the LEA, year and period handed in. OK saves them and lets the export
// run; any other way out sets bQuestionsCancelled and writes nothing.
class frmQuestions : public QDialog {
    Q_OBJECT
public:
    explicit frmQuestions(QWidget* parent = nullptr);
    ~frmQuestions() override;

    // The LEA, year, period and names of the row; set before the window is shown.
    void setLea(const CertQuestions::Lea& lea) { lea_ = lea; }

    void cmdOK_Click();
    void cmdCancel_Click();
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct QuestionControls {
        QRadioButton* yes = nullptr;
        QRadioButton* no = nullptr;
        QPlainTextEdit* box = nullptr;
    };
    // Builds the role's frame, its texts grown to fit; returns the frame's height that shows them all.
    int buildFrame(const CertQuestions::Role& role);
    void Form_Load();
    // A stored question's Yes: its box is enabled, refilled with the loaded comment and focused.
    void storedYes(size_t roleIndex, size_t index);
    // The stored questions' controls of the logged-on role.
    std::vector<QuestionControls>& roleControls();
    std::vector<CertQuestions::Answer> answers();

    CertQuestions::Lea lea_;
    const CertQuestions::Role* role_ = nullptr;
    std::unique_ptr<CertQuestions> store_;
    bool loading_ = false;
    bool loaded_ = false;
    std::array<QString, 4> loadedComments_;
    // Per role in frame order, its stored questions' controls.
    std::vector<std::vector<QuestionControls>> controls_;
    std::vector<QWidget*> frames_;
    QPushButton* cmdOK_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
};
