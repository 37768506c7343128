#pragma once

#include "app/clsGlobalParam.h"
#include "data/Recordset.h"
#include "screens/common/EntryForm.h"

#include <QObject>
#include <vector>

class Database;
class EntryPage;

// The rules of an entry screen that keeps one row per LEA, fiscal year and
// period: it loads the row into a recordset, fills and reads its pages,
// tracks unsaved edits, and saves (calculation, certification keys,
// certificate number, edit check, status row), deletes, cancels, prints and
// closes. The window binds buttons and menus to these and lays out the pages.
class EntryHost : public QObject {
    Q_OBJECT
public:
    EntryHost(EntryForm form, std::vector<EntryPage*> pages, QObject* parent = nullptr);

    const EntryForm& form() const { return form_; }
    const std::vector<EntryPage*>& pages() const { return pages_; }

    clsGlobalParam GParam;
    bool bDirty = false;
    Recordset& rows() { return rs_; }

    // The widget disabled while a long operation runs (the host window).
    void setBusyWidget(QWidget* w) { busyWidget_ = w; }

    // Copies the global parameter object, reads the row, fills the pages.
    void load();
    // Grade-span and LEA rules of every page.
    void layoutPages();
    // The pages from the row, or cleared when there is none; leaves the screen clean.
    void fillPages();

    // Save and Check/Save. False when the save was refused: the user has
    // been told why, the screen stays dirty and nothing was written.
    bool Save(bool editCheck);
    // Asks, then removes the row, its status and its note.
    void Delete();
    void Cancel();
    void Print();
    // The close sequence: the prior-year correction prompt after a corrected
    // save, then the save prompt when there are unsaved edits.
    void closing();

private:
    QString loadQuery() const;
    QVariantList keys() const;
    void readRows(Database& db);
    void saveRows(Database& db, bool editCheck);
    void resetDependentForms(Database& db);
    void askPyCorrection();
    void clearSavedState();

    EntryForm form_;
    std::vector<EntryPage*> pages_;
    Recordset rs_;
    QWidget* busyWidget_ = nullptr;
};
