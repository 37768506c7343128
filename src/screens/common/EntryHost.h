#pragma once

#include "app/clsGlobalParam.h"
#include "entryform/EntryFormCore.h"

#include <QObject>
#include <functional>
#include <memory>
#include <vector>

class EntryPage;

// The window side of an entry screen: it keeps the screen's copy of the
// parameter object, fills the pages from the entry-form core and hands the
// user's edits to it, asks before Delete, and shows what a save or delete
// came to after its commit or rollback. The rules live in the core.
class EntryHost : public QObject {
    Q_OBJECT
public:
    EntryHost(const ScreenDescription& description, std::vector<EntryPage*> pages, QObject* parent = nullptr);
    ~EntryHost() override;

    const ScreenDescription& description() const { return description_; }
    const std::vector<EntryPage*>& pages() const { return pages_; }
    EntryFormCore& core() { return *core_; }
    const EntryFormCore& core() const { return *core_; }

    clsGlobalParam GParam;
    bool dirty() const { return core_ && core_->dirty(); }

    // The widget disabled while a long operation runs (the host window).
    void setBusyWidget(QWidget* w) { busyWidget_ = w; }

    // Copies the parameter object (the program-wide one unless another is
    // given), reads the rows, fills the pages.
    void load(const clsGlobalParam* source = nullptr);
    // Grade-span and LEA rules of every page.
    void layoutPages();
    // The pages from the row on show, or blank without one.
    void fillPages();

    // Screens of several rows (a description with rowKeys).
    bool severalRows() const { return !description_.oneRowPerLea(); }
    // Shows the row on view: its keys in the page headers and the parameter
    // copy, the pages limited and filled; without a row (and none pending)
    // the pages blank and closed.
    // Why the pages show the row on view again; CheckRefused: a Check/Save
    // whose edit check was refused saved as a Save.
    enum class Shown { Load, Save, CheckRefused, Delete, Cancel, Move, Add };
    void showRow(Shown reason = Shown::Load);
    // An edit the screen keeps outside the bound boxes (an answer, a track).
    void markEdited();
    void Move(RowSet::Move move);
    // Asks for the new row's keys; with keys the pages start blank for it and
    // the next save appends it. Without keys on an empty screen it says so.
    void AddNew();
    // Reads the rows anew and shows only those whose column holds the value
    // (the kind of rows the user chose), from the first; without one, says
    // to press Add New when tellEmpty.
    void showView(const QString& column, const QVariant& value, bool tellEmpty = true);
    // The screen opened without rows and Add New was not pressed since.
    bool waitsForAddNew() const { return waitsForAddNew_; }
    // The window became active: the opening notice the first time; true when
    // it told the user to press Add New.
    bool activated();

    // The named parameters of Check/Save where they come from what the window
    // shows rather than from the parameter object.
    void setCheckParameters(std::function<QVariantMap(const clsGlobalParam& screen)> parameters)
    {
        description_.checkParameters = std::move(parameters);
    }
    // The test before the edit check where it reads what the window shows.
    void setCheckRefusal(std::function<QString(const clsGlobalParam& screen, Database& db)> refusal)
    {
        description_.checkRefusal = std::move(refusal);
    }
    // Save and Check/Save. False when the save was refused: the user has
    // been told why once, the screen stays dirty and nothing was written.
    bool Save(bool editCheck);
    // Saves the edits of the row on view as they stand: no calculation, no
    // other form or period touched, the status row without an edit check.
    bool SaveEditsOnly();
    // The edit check of the rows as last saved, without a save; its result shown.
    void EditCheck();
    // Another screen of the same form recorded these counts last.
    void takeCounts(const clsGlobalParam& other);
    // Asks (No by default), then removes the row, its status and its note.
    void Delete();
    void Cancel();
    // The form's printed report, or its summary (a form with one).
    void Print(bool summary = false);
    // The close sequence: the prior-year correction prompt after a corrected
    // save, then the save prompt when there are unsaved edits. False when the
    // question was escaped, or the user chose to save and the save was
    // refused: the window stays open with its edits. form: the screen whose
    // rows and counts the correction prompt takes, where this one holds
    // another table of the same form.
    bool closing(EntryHost* form = nullptr);

signals:
    // The rows, the row on view or the edits changed: the row bar follows.
    void rowsChanged();
    // A save, check or delete recorded new counts in the parameter copy.
    void countsChanged();
    // The pages show the row on view again, after the row bar.
    void shown(EntryHost::Shown reason);
    // Every page prepared its boxes for the LEA and the row in work.
    void laidOut();
    // Delete found no stored row and told so; nothing was deleted.
    void nothingToDelete();

private:
    void askPyCorrection();
    // Runs a step of the core under the hourglass. True when it committed and
    // its counts are taken; otherwise the user is told its refusal, or that the
    // data could not be `done` and why.
    bool commit(const std::function<EntryOutcome()>& step, const char* done, EntryOutcome& outcome);
    void takeOutcome(const EntryOutcome& outcome);
    void showFindings(EntryOutcome& outcome);
    void tellAddNew();

    ScreenDescription description_;
    std::vector<EntryPage*> pages_;
    std::unique_ptr<EntryFormCore> core_;
    QWidget* busyWidget_ = nullptr;
    bool waitsForAddNew_ = false;
    bool noticeShown_ = false;
};
