#pragma once

#include "screens/common/ExtentList.h"
#include "screens/smallschools/FundingModelStore.h"

#include <QDialog>

class DataCombo;
class QPushButton;
class clsGlobalParam;

// The funding-model window: for the necessary small schools of one district,
// the left list "Fund as Necessary Small School" and the right list "Fund as
// Revenue Limit"; "&Update Funding Model" stores them. A district user works
// on the logon district only.
class frmFEFHFundingModel : public QDialog {
    Q_OBJECT
public:
    // param: the main window's parameter object (county, year, period).
    explicit frmFEFHFundingModel(clsGlobalParam& param, QWidget* parent = nullptr);

    ExtentList* lstNSSSchools() const { return lstNSSSchools_; }
    ExtentList* lstRevSchools() const { return lstRevSchools_; }
    DataCombo* dcoDistrict() const { return dcoDistrict_; }
    bool changed() const { return bChanged_; }

    // Stores the lists; false when nothing was stored (the user was told why).
    bool cmdAddNew_Click();
    // Asks about unstored moves, then closes; Escape and the close box come here.
    void cmdCancel_Click();
    void reject() override;

private:
    void Form_Load();
    void districtChanged();
    void LoadSchools();
    // The district whose rows the lists show; 0 for none or one not in the list.
    int district() const;
    std::vector<FundingModelStore::School> items(QListWidget* list) const;

    clsGlobalParam& GParam;
    DataCombo* dcoDistrict_ = nullptr;
    ExtentList* lstNSSSchools_ = nullptr;
    ExtentList* lstRevSchools_ = nullptr;
    std::vector<QPushButton*> commands_; // the four moves and Update
    int period_ = 0;
    bool bChanged_ = false;
};
