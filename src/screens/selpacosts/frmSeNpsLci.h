#pragma once

#include "screens/common/EntryHostWindow.h"

class QComboBox;
class QLabel;

// The NPS/LCI estimate screen (form 101): the user first chooses the type,
// NPS or NPA, whose rows the screen then shows; the page names its first
// lines after the type and closes ADA and tuition on agency rows. Saves,
// checks and deletes certify and count the rows of both types. File > Print
// offers the report and the summary; Tools > Copy Data copies the previous
// period's estimates.
class frmSeNpsLci : public EntryHostWindow {
    Q_OBJECT
public:
    explicit frmSeNpsLci(QWidget* parent = nullptr);

    QComboBox* typeList() const { return cboType_; }
    void cboType_Click(int index);
    void mnu_Copy_Click();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildTypeList();
    void buildMenus();
    // The type list and the row bar while no type is chosen or the page holds edits.
    void followRows();

    QLabel* lblCaption_ = nullptr;
    QComboBox* cboType_ = nullptr;
    QLabel* lblName_ = nullptr;
    QLabel* lblCode_ = nullptr;
};
