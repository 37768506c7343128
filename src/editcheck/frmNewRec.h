#pragma once

#include "app/clsGlobalParam.h"
#include "editcheck/NewRecRules.h"

#include <QDialog>

class DataCombo;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

// The add-record dialog of the multi-record screens: the user chooses the
// extra keys of a new row, the dialog refuses a choice that is incomplete or
// already stored, and hands an accepted choice back through the shared values.
// It writes nothing to the database.
class frmNewRec : public QDialog {
    Q_OBJECT
public:
    // gparam: the calling screen's parameter object (its LEA keys).
    explicit frmNewRec(const clsGlobalParam& gparam, QWidget* parent = nullptr);

    void cmdAddNew_Click();
    void cmdCancel_Click();

private:
    void buildControls();
    void Form_Load();
    void loadResidence();
    void loadCharter();
    void loadRocp();
    void loadInfant(bool transfer);
    void dcoRES_COUNTY_ID_Change();
    void dcoRES_SCHOOL_DISTRICT_ID_Change();
    NewRecRules::Choice choice() const;

    clsGlobalParam GParam;
    NewRecRules rules_;
    QRadioButton* Option1_ = nullptr;
    QRadioButton* Option2_ = nullptr;
    QLabel* Label1_ = nullptr;
    QLabel* Label2_ = nullptr;
    QLabel* Label3_ = nullptr;
    QLabel* Label4_ = nullptr;
    QComboBox* Combo1_ = nullptr;
    DataCombo* dcoRES_COUNTY_ID_ = nullptr;
    DataCombo* dcoRES_SCHOOL_DISTRICT_ID_ = nullptr;
    DataCombo* dcoSCHOOL_ = nullptr;
    QPushButton* cmdAddNew_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
};
