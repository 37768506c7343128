#pragma once

#include "app/clsGlobalParam.h"

#include <QDialog>

class DataCombo;
class QLabel;
class QPushButton;

// The add-record dialog of the three necessary small school screens: the
// user picks one of the district's eligible schools of the screen's kind
// (by the form number of the parameter object handed in); a school that
// already has a row for the year and period is refused. It writes nothing.
class frmBRL_SD_NSES_ADA_NewRec : public QDialog {
    Q_OBJECT
public:
    explicit frmBRL_SD_NSES_ADA_NewRec(const clsGlobalParam& param, QWidget* parent = nullptr);

    // Shows the dialog modally over the active window; the accepted school, or 0.
    static int choose(const clsGlobalParam& param);

    bool CloseMode() const { return closeMode_; }
    int SchoolId() const { return schoolId_; }

    void cmdAddNew_Click();
    void cmdCancel_Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Form_Load();

    clsGlobalParam GParam;
    DataCombo* dcoSCHOOL_ = nullptr;
    QLabel* lblSchool_ = nullptr;
    QPushButton* cmdAddNew_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
    bool closeMode_ = false;
    int schoolId_ = 0;
};
