#pragma once

#include "entryform/EntryOutcome.h"
#include "entryform/RowSet.h"
#include "framework/LeaKey.h"
#include "framework/ScreenDescription.h"
#include "framework/StatusStore.h"

#include <QHash>
#include <QVariant>
#include <functional>

class Database;

// The rules of an entry screen without its window: for one LEA key and one
// screen description it loads the rows, holds the user's edits as values by
// column, moves between rows, adds and cancels a new row, and runs Save,
// Check/Save and Delete, each in one transaction on the shared connection:
// write-back, the dependent forms' edit checks voided, the calculation, the
// rows' certification keys, the certificate number over all rows in key
// order, the edit check and the status row. A calculation that failed or
// could not start keeps the rows as typed and stops before the keys. A step that fails rolls the
// whole save back and leaves the rows, the edits and the counts as they were.
// The program-wide parameter object is never written: the screen takes the
// counts from the outcome into its own copy.
class EntryFormCore {
public:
    // Screen-specific steps the table cannot hold.
    struct Hooks {
        // Fills the columns of a new row beyond its keys (residence names).
        std::function<void(Recordset& rows, Database& db)> newRow;
        // Runs after the edits went into the current row and before the
        // write-back (track columns, rows by record type).
        std::function<void(Recordset& rows, Database& db)> beforeWrite;
        // Runs before the save's transaction; a text refuses the save.
        std::function<QString(Database& db)> refuse;
        // Runs last inside the save's transaction (status rows of other periods).
        std::function<void(Recordset& rows, Database& db)> afterSave;
    };

    EntryFormCore(const ScreenDescription& description, const LeaKey& key, const StatusCounts& counts);

    const ScreenDescription& description() const { return description_; }
    const LeaKey& key() const { return key_; }
    const StatusCounts& counts() const { return counts_; }
    void setHooks(Hooks hooks) { hooks_ = std::move(hooks); }

    // Reads the rows; throws DbError.
    void load();
    const RowSet& rows() const { return rows_; }
    int count() const { return rows_.count(); }
    int position() const { return rows_.position(); }
    bool onRow() const { return rows_.onRow(); }
    bool adding() const { return rows_.adding(); }

    // The column as the screen shows it: the user's edit, else the current
    // row's value; null without a row.
    QVariant value(const QString& column) const;
    // A user's edit: the screen becomes dirty.
    void edit(const QString& column, const QVariant& value);
    bool dirty() const { return dirty_; }
    // A value the screen puts in without the user (a prefill): shown and
    // saved as an edit, but the screen stays clean; Cancel drops it.
    void preset(const QString& column, const QVariant& value);
    // An edit the screen keeps itself (an answer, a track value): dirty only.
    void markEdited() { dirty_ = true; }

    // Shows another row; unsaved edits are dropped.
    bool canMove(RowSet::Move move) const { return rows_.canMove(move); }
    void move(RowSet::Move move);
    // Shows only the rows whose column holds the value, from the first of
    // them (clearView: every row); edits and a pending new row are dropped.
    // Saves and deletes still certify and count every row.
    void setView(const QString& column, const QVariant& value);
    void clearView();
    // A new row with these extra key values (in rowKeys order) is pending;
    // the pages start blank and the screen is dirty.
    void addNew(const QVariantList& keys);
    // Drops the edits and a pending new row; reads nothing.
    void cancel();

    // parameters: the edit check's named parameters, if any.
    EntryOutcome save(bool editCheck, const QVariantMap* parameters = nullptr);
    // Writes the edits into the current row, keys it, and records the
    // certificate number, count and date in the status row without an edit
    // check: no calculation runs and no other form or period is touched (a
    // column emptied by a Delete of its own).
    EntryOutcome saveEditsOnly();
    // The edit check of the rows as last saved, nothing written to them: the certificate
    // number and count afresh, the check's counts and date into the status row.
    EntryOutcome check(const QVariantMap* parameters = nullptr);
    // The counts another screen of the same form recorded last.
    void setCounts(const StatusCounts& counts) { counts_ = counts; }
    // Deletes the current row. With rows left: the certificate number over
    // them, their count and the date go to the status row and the first row
    // is shown; without: the status row is reset and the form's note goes.
    EntryOutcome deleteCurrent();

private:
    using WorkSteps = std::function<void(Database& db, RowSet& work, EntryOutcome& outcome)>;
    // Runs the steps on a copy of the rows in one transaction; the copy becomes
    // the rows on commit. Without a row on view: the failure noRow.
    EntryOutcome onCurrentRow(const QString& noRow, const WorkSteps& steps);
    void saveSteps(Database& db, RowSet& rows, bool editCheck, const QVariantMap* parameters, EntryOutcome& outcome);
    void deleteSteps(Database& db, RowSet& rows, EntryOutcome& outcome);
    void writeEdits(Recordset& rows) const;
    // The rows' certification keys, written back.
    void keyRows(Database& db, Recordset& rows) const;
    // Certificate number, count, date and (editCheck) the edit check into the status row.
    void recordStatus(Database& db, Recordset& rows, bool editCheck, const QVariantMap* parameters,
                      EntryOutcome& outcome) const;
    void addRow(Recordset& rows, Database& db) const;
    void voidDependentChecks(Database& db) const;
    // Runs the outside calculation on the written rows. False when it failed
    // or its component could not be created:
    // the rows are put back as typed and the form's edit check is voided, and
    // the save writes no key, certificate number or status counts.
    bool calculated(Database& db, Recordset& rows, bool editCheck, EntryOutcome& outcome) const;
    // The description's calculation setting for a Save (false) or a Check/Save (true).
    bool runsCalculation(bool editCheck) const;
    // The certificate number and record count over the rows (the description's, else the table's own).
    void certify(Recordset& rows, StatusCounts& counts) const;
    void committed(RowSet rows, const EntryOutcome& outcome);

    ScreenDescription description_;
    LeaKey key_;
    StatusCounts counts_;
    Hooks hooks_;
    RowSet rows_;
    QHash<QString, QVariant> edits_; // by upper-case column
    bool dirty_ = false;
};
