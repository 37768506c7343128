#pragma once

#include "screens/charter/CharterHostWindow.h"

// The charter school revenue-limit screen (form 41): the school's one row on
// three pages, the first-year and cease questions above the ADA of page 1
// and the track controls of the days page. The rules of the save live in
// RevenueLimitRules.
class frmATT_CS_RL : public CharterHostWindow {
    Q_OBJECT
public:
    explicit frmATT_CS_RL(QWidget* parent = nullptr);

protected:
    bool entersPage(int index) override;
};
