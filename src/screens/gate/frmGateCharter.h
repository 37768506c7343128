#pragma once

#include "app/clsGlobalParam.h"
#include "screens/gate/GateCharterStore.h"

#include <QDialog>

class QListWidget;
class QPushButton;

// The GATE charter school list: the county's eligible charter schools on
// the left, those taking part on the right; "&Add / Update Charter
// School(s)" stores the right list as the county's charter rows with the
// GATE form's certificate number and status. Kept by a county office at
// work as one; refused to anyone else.
class frmGateCharter : public QDialog {
    Q_OBJECT
public:
    explicit frmGateCharter(QWidget* parent = nullptr);

    QListWidget* lstSchools() const { return lstSchools_; }
    QListWidget* lstSelected() const { return lstSelected_; }
    bool changed() const { return bChanged_; }
    // A store went through while the window was open.
    bool saved() const { return saved_; }

    // Stores the right list; false when nothing was stored (the user was told why).
    bool cmdAddNew_Click();
    // Asks about unstored moves, then closes; Escape and the close box come here.
    void cmdCancel_Click();
    void reject() override;

private:
    void Form_Load();
    bool allowed() const;
    std::vector<GateCharterStore::School> chosen() const;

    clsGlobalParam GParam;
    QListWidget* lstSchools_ = nullptr;
    QListWidget* lstSelected_ = nullptr;
    std::vector<QPushButton*> commands_; // the four moves and the store
    bool bChanged_ = false;
    bool saved_ = false;
};
