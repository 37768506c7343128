#pragma once

#include "screens/att_cs_bg_u/BlockGrantRules.h"
#include "screens/common/EntryHostWindow.h"

class DaysPage;
class FirstYearBlock;
class TrackEvents;
class QLabel;

// The charter school block-grant screen (forms 45 and 43): the rows of one
// school by record type on four pages, moved through and added on the shared
// row bar, with the first-year and cease block of the hours page and the
// track controls of the days page. The rules of the save live in BlockGrantRules.
class frmATT_CS_BG_U : public EntryHostWindow {
    Q_OBJECT
public:
    explicit frmATT_CS_BG_U(QWidget* parent = nullptr);

    DaysPage* daysPage() const { return days_; }
    FirstYearBlock* block() const { return block_; }
    // What the save reads besides the bound boxes.
    CharterEntry entry() const;

protected:
    bool entersPage(int index) override;
    bool leavesPage(int index) override;
    // A page coming into view names itself in the caption.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void wireBlock();
    void wireDays();
    void shown(EntryHost::Shown reason);
    void showNoRow();
    void showAnswers();
    void showDays(bool keepTrack);
    void applyPageRules();
    void showCaption();
    const Recordset* row() const;

    FirstYearBlock* block_ = nullptr;
    DaysPage* days_ = nullptr;
    QLabel* Label1_ = nullptr;
    TrackEvents* tracks_ = nullptr;
    bool bCeaseWarning_ = false;
    bool bFreshRow_ = false;
    // Set while the screen shows a row: the answers' handlers write nothing.
    bool showing_ = false;
};
