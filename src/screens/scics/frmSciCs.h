#pragma once

#include "screens/charter/CharterHostWindow.h"

#include <memory>

class ScicsTrackStore;

// The county charter revenue-limit screen (form 55): a county-office charter
// school's one row on three pages and its days of operation, one track row
// each, on the fourth. The rules of the save live in SciCsRules and
// ScicsTrackRows.
class frmSciCs : public CharterHostWindow {
    Q_OBJECT
public:
    enum Page { kAdaPage = 0, kRocpPage = 1, kHoursPage = 2, kDaysPage = 3 };

    explicit frmSciCs(QWidget* parent = nullptr);

    // The school's track rows as last read.
    const ScicsTrackStore& trackRows() const { return *trackRows_; }

protected:
    bool entersPage(int index) override;

private:
    frmSciCs(std::shared_ptr<ScicsTrackStore> trackRows, QWidget* parent);

    std::shared_ptr<ScicsTrackStore> trackRows_;
};
