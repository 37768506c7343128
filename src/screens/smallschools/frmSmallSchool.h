#pragma once

#include "screens/common/EntryHostWindow.h"

class MaskedDateBox;
class QLabel;

// The window of a necessary small school screen (frmBRL_SD_NSES_ADA,
// frmBRL_SD_NSHS_ADA or frmBRL_SD_NSCHS_ADA by its description): one row per
// small school of the district; the page's title line shows the school's
// code and name, and the continuation screen's line A-1 its approval date.
class frmSmallSchool : public EntryHostWindow {
    Q_OBJECT
public:
    explicit frmSmallSchool(const ScreenDescription& description, QWidget* parent = nullptr);

    QLabel* lblSchoolId() const { return lblSchoolId_; }
    QLabel* lblSchoolName() const { return lblSchoolName_; }
    // The approval-date box; null but on the continuation screen.
    MaskedDateBox* dateBox() const { return txtDATERAPPROVED_; }

    // The school's code as seven digits and its name (without regard to the
    // year, of a school that is not a charter); empty for none.
    void setSchoolId(const QVariant& school);

private:
    void placeDateBox();
    void shown();

    QLabel* lblSchoolId_ = nullptr;
    QLabel* lblSchoolName_ = nullptr;
    MaskedDateBox* txtDATERAPPROVED_ = nullptr;
    bool showing_ = false;
};
