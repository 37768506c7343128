#pragma once

#include "screens/charter/CharterEntry.h"
#include "screens/charter/FirstYearBlock.h"
#include "screens/charter/TrackStore.h"
#include "screens/common/EntryHostWindow.h"

class CharterHostWindow;
class DaysPage;
class TrackEvents;

// What a charter screen of one row per school sets on the shared window.
struct CharterScreenRules {
    // The first-year and cease block on page 1.
    BlockLayout block;
    // The save's first failing check, or empty.
    std::function<QString(const CharterEntry&, const LeaKey&, Database&)> refusal;
    // The cease answer Yes tells its notice on a stored row too (else only
    // before the school's first save); never while the screen shows its row.
    bool ceaseNoticeOnRow = false;
    // ... and on a stored row once the screen saved since it opened.
    bool ceaseNoticeAfterSave = false;
    // The days page among the pages, and the measures of its track on view
    // (empty: the eleven of the track columns).
    int daysPage = 2;
    QStringList trackMeasures;
    // Where the stored tracks are kept; unset: the track columns of the row on view.
    std::function<TrackStore(CharterHostWindow& window)> trackStore;
    // What a save writes besides the bound boxes, inside its transaction;
    // unset: the answers, the start date and the track columns into the row.
    CharterEntryRules::RowWriter writeRow;
    // After the save inside its transaction; unset: a P-2 save voids the
    // edit check of the Annual form.
    std::function<void(Database&, const LeaKey&)> afterSave;
    // The edit check's named parameter "SingleTrack".
    bool singleTrackParameter = true;
    // Delete without a stored row leaves the days page with neither track
    // mode chosen and no track remembered.
    bool nothingToDeleteResetsTracks = false;
};

// A charter school's one row on three pages, as the revenue-limit and the
// county block-grant screens show it: the first-year and cease questions
// above the ADA of page 1, the hours, and the track controls of the days
// page. Opening, moves and Cancel never write into the row; a save stores
// the answers, the start date and the track columns, and a P-2 save voids
// the edit check of the Annual form.
class CharterHostWindow : public EntryHostWindow {
    Q_OBJECT
public:
    // The row's record type: the row holds the days.
    static constexpr int kRowType = 2;
    enum PageIndex { kAda = 0, kDays = 2 };

    CharterHostWindow(const ScreenDescription& description, const CharterScreenRules& rules,
                      QWidget* parent = nullptr);

    DaysPage* daysPage() const { return days_; }
    FirstYearBlock* block() const { return block_; }
    TrackEvents* tracks() const { return tracks_; }
    // What the save reads besides the bound boxes.
    CharterEntry entry() const;
    // The stored row on view, or null.
    const Recordset* row() const;

private:
    void wireBlock();
    void shown(EntryHost::Shown reason);
    void showFirstYear(bool answered);
    void showCease();
    void showDays(bool keepTrack);
    void clearDays();
    void resetTrackMode();
    void applyPageRules();

    CharterScreenRules rules_;
    FirstYearBlock* block_ = nullptr;
    DaysPage* days_ = nullptr;
    TrackEvents* tracks_ = nullptr;
    // Set while the screen shows its row: the cease answer's notice stays unsaid.
    bool showing_ = false;
    bool savedSinceOpen_ = false;
};
