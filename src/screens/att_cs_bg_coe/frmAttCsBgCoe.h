#pragma once

#include "screens/charter/CharterHostWindow.h"

class QPushButton;

// The county charter block-grant screen (form 49): a county-office charter
// school's one row on three pages, and the button that opens its ADA
// allocation by district of residence once the row is saved. The rules of
// the save live in CountyBlockGrantRules.
class frmAttCsBgCoe : public CharterHostWindow {
    Q_OBJECT
public:
    explicit frmAttCsBgCoe(QWidget* parent = nullptr);

    // Opens the ADA allocation window of the saved row.
    void cmdADA_Click();

protected:
    // The days page keeps the focus on its entry stop.
    bool entersPage(int index) override { return index != kDays; }
};
