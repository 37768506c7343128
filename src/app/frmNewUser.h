#pragma once

#include "app/ContactEntry.h"
#include "app/clsGlobalParam.h"

#include <QDialog>

class DataCombo;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// The contact window: adds a contact ("New User"), changes the logged-on
// user's own name, phone, fax and e-mail ("Edit"), or shows the contact of an
// imported file read-only ("ImportContact"). The mode is ContactWindowMode.
class frmNewUser : public QDialog {
    Q_OBJECT
public:
    explicit frmNewUser(QWidget* parent = nullptr);
    ~frmNewUser() override;

    // The window being opened or open, for OnFormOpen.
    static frmNewUser* current();
    // Shows a new window modelessly; it deletes itself when closed.
    static void showModeless();

    // The contact shown in "ImportContact" mode, set before load().
    void setContactName(const QString& v) { contactName_ = v; }
    void setUserGroup(const QString& v) { userGroup_ = v; }
    void setCounty(const QString& v) { county_ = v; }
    void setSDist(const QString& v) { sDist_ = v; }
    void setSchool(const QString& v) { school_ = v; }
    void setPhone(const QString& v) { phone_ = v; }
    void setFax(const QString& v) { fax_ = v; }
    void setEmail(const QString& v) { email_ = v; }

    // Fills the window by the mode; shows and exec call it when it has not run.
    void load();

    void cboUserGroup_Click();
    void cboCounty_Click();
    void cboSDistId_Click();
    void cmdSave_Click();
    // The text of a masked phone or fax box: as shown, without an empty
    // extension; empty text when no digit was typed.
    static QString maskedText(const QLineEdit* box);

protected:
    void showEvent(QShowEvent* e) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void build();
    void loadEdit();
    void loadNewUser(bool updateUser);
    void loadImportContact();
    void selectGroup(int code);
    ContactEntry::Fields fields() const;
    ContactEntry entry() const;
    void focusBox(const QString& name);

    QString mode_;
    bool loaded_ = false;
    clsGlobalParam gp_;
    QString loadedName_;
    QString contactName_, userGroup_, county_, sDist_, school_, phone_, fax_, email_;

    QFrame* Frame1 = nullptr;
    QLineEdit* txtContact = nullptr;
    QComboBox* cboUserGroup = nullptr;
    DataCombo* cboCounty = nullptr;
    DataCombo* cboSDistId = nullptr;
    DataCombo* cboSchool = nullptr;
    QComboBox* Combo1 = nullptr;
    QComboBox* Combo2 = nullptr;
    QComboBox* Combo3 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* txtPhone = nullptr;
    QLineEdit* txtFax = nullptr;
    QLineEdit* txtEmail = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdOK = nullptr;
};
