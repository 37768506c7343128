#pragma once

#include "editcheck/FormNoteStore.h"

#include <QDialog>

class QPlainTextEdit;
class QPushButton;
class clsGlobalParam;

// The free-text note of the open form for the LEA, year and period of the
// caller's parameter object, which the dialog shares (it only brings the
// period into range). Save, Cancel and Delete keep it open; closing asks
// before a changed note is lost and closes unless that question is escaped
// or the note it was told to save could not be written.
// An empty note is never stored.
class frmFormNote : public QDialog {
    Q_OBJECT
public:
    explicit frmFormNote(clsGlobalParam& gparam, QWidget* parent = nullptr);

    // Opens the dialog modally on the object, as the entry screens' Note menu does.
    static void ShowFormNote(clsGlobalParam& gparam);

    void RefreshData();
    void cmdSave_Click();
    void cmdCancel_Click();
    void cmdDelete_Click();
    void cmdClose_Click();
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Form_Load();
    // The closing question; false when it was escaped or its save failed.
    bool Form_Unload();
    QString boxText() const;
    // Saves the box text when the form has rows; false after "Cannot save now!",
    // which tells the user to save the form first.
    bool writeNote();

    clsGlobalParam& GParam;
    FormNoteStore store_;
    QString baseline_;
    bool activated_ = false;
    bool unloaded_ = false;
    QPlainTextEdit* txtformnote_ = nullptr;
    QPushButton* cmdSave_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
    QPushButton* cmdDelete_ = nullptr;
    QPushButton* cmdClose_ = nullptr;
};
