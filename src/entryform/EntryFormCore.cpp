/*
 * Takes an entry screen's rows through editing, saving, checking and deleting. Edits wait in a map
 * on top of the row set, and value() looks there before it reads the current row. Saves and
 * deletes work on a copy of the row set inside one transaction, and committed() puts that copy in
 * place and drops the edits only after the commit. Within a full save the rows are written before
 * the calculation, keyed after it, and only then certified and checked. Errors inside these
 * operations become text in the EntryOutcome, while load() lets them through.
 */
#include "entryform/EntryFormCore.h"

#include "app/clsGlobalParam.h"
#include "data/Database.h"
#include "data/clsDataAccess.h"
#include "data/clsMyAdoUtils.h"
#include "editcheck/modValidationCalculation.h"
#include "framework/CertKeys.h"
#include "framework/FormNotes.h"
#include "framework/PyCorrection.h"
#include "framework/StatusDates.h"

namespace {

Database& conn()
{
    return clsMyAdoUtils::shared()->Conn();
}

// The edits map is keyed by this one spelling, so an edit of "FieldName" is found again under
// "FIELDNAME".
QString keyOf(const QString& column)
{
    return column.toUpper();
}

// Runs the steps in one transaction on the shared connection; a failure
// rolls them all back and becomes the outcome's failure.
template <typename Steps> void inOneTransaction(EntryOutcome& outcome, Steps&& steps)
{
    try {
        // Fetched inside the try, so a failure to get the connection also ends up in the outcome.
        // The committed flag is set after commit() returns, so a commit that throws leaves it
        // false.
        Database& db = conn();
        Transaction tx(db);
        steps(db);
        tx.commit();
        outcome.committed = true;
    } catch (const std::exception& e) {
        outcome.failure = QString::fromUtf8(e.what());
    }
}

} // namespace

EntryFormCore::EntryFormCore(const ScreenDescription& description, const LeaKey& key, const StatusCounts& counts)
    : description_(description), key_(key), counts_(counts), rows_(description.table, description.rowKeys, description.rowsOfDistrict)
{
}

void EntryFormCore::load()
{
    // If this throws, the edits and the dirty flag stay as they were.
    rows_.load(conn(), key_);
    edits_.clear();
    dirty_ = false;
}

QVariant EntryFormCore::value(const QString& column) const
{
    const auto edited = edits_.constFind(keyOf(column));
    // The test is whether an entry exists, not whether it holds a value: a field the user emptied
    // shows as empty instead of falling back to the row's stored value.
    if (edited != edits_.cend())
        return *edited;
    if (!rows_.onRow())
        return {};
    return rows_.records().value(column);
}

void EntryFormCore::edit(const QString& column, const QVariant& value)
{
    edits_.insert(keyOf(column), value);
    dirty_ = true;
}

void EntryFormCore::preset(const QString& column, const QVariant& value)
{
    // Shares the map with edit(), so a preset replaces an edit of the same column.
    edits_.insert(keyOf(column), value);
}

void EntryFormCore::move(RowSet::Move move)
{
    rows_.move(move);
    edits_.clear();
    dirty_ = false;
}

void EntryFormCore::setView(const QString& column, const QVariant& value)
{
    rows_.setView(column, value);
    cancel();
}

void EntryFormCore::clearView()
{
    rows_.clearView();
    cancel();
}

void EntryFormCore::addNew(const QVariantList& keys)
{
    rows_.beginAdd(keys);
    // Clears earlier presets as well, so values meant for the new row have to be preset after this
    // call.
    edits_.clear();
    dirty_ = true;
}

void EntryFormCore::cancel()
{
    rows_.endAdd();
    edits_.clear();
    dirty_ = false;
}

void EntryFormCore::writeEdits(Recordset& rows) const
{
    // Every bound column takes the value on show as its cell stores it.
    for (const QString& column : description_.columns()) {
        // value() reads this core's edits and rows_, not the recordset being written. As saveSteps
        // calls this after addRow, the value on show wins for a bound column. A column without a
        // cell is converted by a default ScreenCell.
        const ScreenCell* cell = description_.cellOf(column);
        rows.setValue(column, cell ? cell->stored(value(column)) : ScreenCell().stored(value(column)));
    }
}

void EntryFormCore::addRow(Recordset& rows, Database& db) const
{
    rows.AddNew();
    key_.setRowKeys(rows);
    const QVariantList& extra = rows_.newKeys();
    // Key values are matched by index and the loop ends with the shorter list: two rowKeys and one
    // new key fill only the first column.
    for (qsizetype i = 0; i < description_.rowKeys.size() && i < extra.size(); ++i)
        rows.setValue(description_.rowKeys[i], extra[i]);
    if (hooks_.newRow)
        hooks_.newRow(rows, db);
}

void EntryFormCore::voidDependentChecks(Database& db) const
{
    StatusStore store(db);
    for (int form : description_.dependentForms)
        store.clearEditCheck(key_.atDistrict().forForm(form));
    for (int form : description_.districtCheckResets)
        store.resetEditChecksInDistrict(key_.forForm(form));
}

void EntryFormCore::certify(Recordset& rows, StatusCounts& counts) const
{
    // Working out the certificate may move the current row, so its position is noted and put back;
    // zero or less means there is none to return to.
    const int position = rows.AbsolutePosition();
    if (description_.certificate) {
        const FormCertificate c = description_.certificate(rows, key_);
        counts.certKey = c.number;
        counts.numRecord = c.count;
    } else {
        counts.certKey = CertKeys::GetGroupCertKey(rows, CertKeys::GetSortOrder({}, description_.table));
        counts.numRecord = rows.RecordCount();
    }
    if (position > 0)
        rows.setAbsolutePosition(position);
}

bool EntryFormCore::runsCalculation(bool editCheck) const
{
    switch (description_.calculation) {
    case CalculationRun::EverySave:
        return true;
    case CalculationRun::CheckSaveOnly:
        return editCheck;
    case CalculationRun::Never:
        break;
    }
    return false;
}

bool EntryFormCore::calculated(Database& db, Recordset& rows, bool editCheck, EntryOutcome& outcome) const
{
    if (!runsCalculation(editCheck))
        return true;
    // Copied before the component runs, since it works on rows directly and may have changed them
    // by the time it fails.
    const Recordset typed = rows;
    const CalculationResult calculation = runCalculation(description_.table, rows, nullptr);
    if (calculation == CalculationResult::Done)
        return true;
    outcome.warnings << calculationMessage(calculation);
    // Whether the component failed or could not start, the row stays as
    // typed, unkeyed, and the form's last check no longer stands.
    rows = typed;
    StatusStore(db).clearEditCheck(key_);
    // The outcome's counts follow the status row just cleared. The save still commits, and
    // committed() then makes these the core's counts.
    outcome.counts.editCheckDate = StatusDates::zero();
    outcome.counts.numError = 0;
    outcome.counts.numWarning = 0;
    return false;
}

void EntryFormCore::saveSteps(Database& db, RowSet& work, bool editCheck, const QVariantMap* parameters,
                              EntryOutcome& outcome)
{
    Recordset& rows = work.records();
    // A new row is due when one is pending, or when a screen with one row per LEA has none yet, so
    // that its first save creates it.
    const bool appends = work.adding() || (description_.oneRowPerLea() && !work.onRow());
    // The edits are read from this core, whose rows are still those on show.
    if (appends)
        addRow(rows, db);
    writeEdits(rows);
    if (hooks_.beforeWrite)
        hooks_.beforeWrite(rows, db);
    // The calculation gets rows that are already written. What it changes reaches the database
    // with the second write-back, in keyRows.
    clsDataAccess::writeBack(db, rows);
    voidDependentChecks(db);

    if (!calculated(db, rows, editCheck, outcome)) {
        if (hooks_.afterSave)
            hooks_.afterSave(rows, db);
        // Ends the pending add on the copy only; should the transaction roll back, the core's own
        // rows_ still has the new row pending.
        work.endAdd();
        return;
    }
    keyRows(db, rows);
    recordStatus(db, rows, editCheck, parameters, outcome);
    if (hooks_.afterSave)
        hooks_.afterSave(rows, db);
    work.endAdd();
}

void EntryFormCore::keyRows(Database& db, Recordset& rows) const
{
    // Keying every row walks past the last one: the row on view stays current.
    const int onView = rows.AbsolutePosition();
    CertKeys::SetCertKeysInRs(description_.table, rows, !description_.keysEveryRow);
    if (onView > 0)
        rows.setAbsolutePosition(onView);
    clsDataAccess::writeBack(db, rows);
}

void EntryFormCore::recordStatus(Database& db, Recordset& rows, bool editCheck, const QVariantMap* parameters,
                                 EntryOutcome& outcome) const
{
    StatusCounts& counts = outcome.counts;
    certify(rows, counts);
    counts.lastModified = QDateTime::currentDateTime();
    // A screen without an edit check counts as checked at each save, with zero errors. With one, a
    // plain save carries the earlier check date and counts forward unchanged.
    if (!description_.editCheck) {
        counts.editCheckDate = counts.lastModified;
        counts.numError = 0;
        counts.numWarning = 0;
    } else if (editCheck) {
        EditCheckRun check = runEditCheck(db, description_.table, rows, parameters);
        outcome.editCheckRan = check.ran;
        if (check.ran) {
            // Read again after the check, so both dates show the same moment and the check does
            // not look older than the last modification.
            counts.lastModified = QDateTime::currentDateTime();
            counts.editCheckDate = counts.lastModified;
            counts.numError = check.numError;
            counts.numWarning = check.numWarning;
            outcome.findings = std::move(check.findings);
        } else {
            outcome.warnings << QStringLiteral("Cannot create validation object");
        }
    }
    // The last argument is false only for a plain save on a screen that has an edit check.
    StatusStore(db).saved(key_, counts, editCheck || !description_.editCheck);
}

EntryOutcome EntryFormCore::save(bool editCheck, const QVariantMap* parameters)
{
    EntryOutcome outcome;
    outcome.counts = counts_;
    // Runs before the transaction opens. A text becomes a refusal and an exception a failure;
    // either one returns with nothing written by the save.
    if (hooks_.refuse) {
        try {
            outcome.refusal = hooks_.refuse(conn());
        } catch (const std::exception& e) {
            outcome.failure = QString::fromUtf8(e.what());
        }
        if (!outcome.refusal.isEmpty() || !outcome.failure.isEmpty())
            return outcome;
    }
    RowSet work = rows_;
    inOneTransaction(outcome, [&](Database& db) { saveSteps(db, work, editCheck, parameters, outcome); });
    if (!outcome.committed)
        return outcome;
    committed(std::move(work), outcome);
    // Reached only after a commit, and only by a full save; saveEditsOnly, check and deleteCurrent
    // do not call it.
    PyCorrection::SetPyMode();
    return outcome;
}

EntryOutcome EntryFormCore::saveEditsOnly()
{
    return onCurrentRow(QStringLiteral("No record(s) to save"), [this](Database& db, RowSet& work, EntryOutcome& outcome) {
        Recordset& rows = work.records();
        writeEdits(rows);
        // This holds the only write-back of this path, so the edits and the keys are written
        // together.
        keyRows(db, rows);
        recordStatus(db, rows, false, nullptr, outcome);
    });
}

EntryOutcome EntryFormCore::check(const QVariantMap* parameters)
{
    EntryOutcome outcome;
    outcome.counts = counts_;
    // Unsaved edits take no part in the check. They also stay pending afterwards, because only the
    // counts are taken over and committed() is not called.
    Recordset rows = rows_.records();
    inOneTransaction(outcome, [&](Database& db) { recordStatus(db, rows, true, parameters, outcome); });
    if (outcome.committed)
        counts_ = outcome.counts;
    return outcome;
}

EntryOutcome EntryFormCore::deleteCurrent()
{
    return onCurrentRow(QStringLiteral("No record(s) to delete"),
                        [this](Database& db, RowSet& work, EntryOutcome& outcome) { deleteSteps(db, work, outcome); });
}

EntryOutcome EntryFormCore::onCurrentRow(const QString& noRow, const WorkSteps& steps)
{
    EntryOutcome outcome;
    outcome.counts = counts_;
    // Tested before a transaction is opened, so without a row the steps do not run at all.
    if (!rows_.onRow()) {
        outcome.failure = noRow;
        return outcome;
    }
    RowSet work = rows_;
    inOneTransaction(outcome, [&](Database& db) { steps(db, work, outcome); });
    if (outcome.committed)
        committed(std::move(work), outcome);
    return outcome;
}

void EntryFormCore::deleteSteps(Database& db, RowSet& work, EntryOutcome& outcome)
{
    if (description_.deleteStep)
        description_.deleteStep(db, key_);
    work.records().Delete();
    clsDataAccess::writeBack(db, work.records());
    // Read again after the write-back, so the number of rows left, which decides about the status,
    // comes from the database.
    work.load(db, key_);
    StatusStore store(db);
    // Deleting one of two rows leaves one and keeps the status row. Deleting the last leaves none
    // and resets it, unless the description keeps it.
    const bool keepsStatus = work.records().RecordCount() > 0 || description_.lastDeleteKeepsStatus;
    if (keepsStatus) {
        certify(work.records(), outcome.counts);
        if (!description_.deleteKeepsModified)
            outcome.counts.lastModified = QDateTime::currentDateTime();
        store.setAfterDelete(key_, outcome.counts);
    } else {
        // The deleted form's status must not come back at closing.
        outcome.counts = StatusCounts();
        outcome.statusReset = true;
        store.reset(key_);
    }
    voidDependentChecks(db);
    if (!keepsStatus && !description_.lastDeleteKeepsNotes)
        FormNotes::DarvNotesDeletion(key_.year, key_.district, key_.county, key_.school, description_.table,
                                     key_.period);
}

void EntryFormCore::committed(RowSet rows, const EntryOutcome& outcome)
{
    // Called only once the transaction has committed, so a failed step never reaches the rows,
    // counts or edits held here.
    rows_ = std::move(rows);
    counts_ = outcome.counts;
    edits_.clear();
    dirty_ = false;
}
