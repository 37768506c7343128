#pragma once

#include "screens/charter/CharterEntry.h"
#include "screens/common/EntryHostWindow.h"

class DaysPage;
class FirstYearBlock;
class TrackEvents;

// The charter school revenue-limit screen (form 41): the school's one row on
// three pages, the first-year and cease questions above the ADA of page 1
// and the track controls of the days page. The rules of the save live in
// RevenueLimitRules.
class frmATT_CS_RL : public EntryHostWindow {
    Q_OBJECT
public:
    explicit frmATT_CS_RL(QWidget* parent = nullptr);

    DaysPage* daysPage() const { return days_; }
    FirstYearBlock* block() const { return block_; }
    TrackEvents* tracks() const { return tracks_; }
    // What the save reads besides the bound boxes.
    CharterEntry entry() const;

protected:
    bool entersPage(int index) override;

private:
    void wireBlock();
    void shown(EntryHost::Shown reason);
    void showFirstYear(bool answered);
    void showCease();
    void showDays(bool keepTrack);
    void clearDays();
    void applyPageRules();
    const Recordset* row() const;

    FirstYearBlock* block_ = nullptr;
    DaysPage* days_ = nullptr;
    TrackEvents* tracks_ = nullptr;
    // Set while the screen shows its row: the cease answer's notice stays unsaid.
    bool showing_ = false;
};
