/*
 * Marks LEAs and programs as selected, in the database and in the grids, and hands the marked rows
 * to the commands that work on them. A click in the LEA grid changes one row, while
 * cmdSelection_Click changes a whole list through writeSelection. Both then call
 * followLeaSelection, which opens or closes the forms controls according to the current LEA.
 * ValidateSelection checks that enough is selected; GetSelected and GetSelectedProgram walk the
 * live lists and return text rows.
 */
#include "mainwindow/MainWindowModel.h"

#include "app/Product.h"
#include "data/Database.h"
#include "data/RecordsetModel.h"
#include "mainwindow/MainWindowModelText.h"
#include "platform/Prompter.h"

#include <QJsonArray>
#include <QJsonDocument>

using MainWindowModelText::isSelected;
using MainWindowModelText::kPleaseWait;
using MainWindowModelText::text;

// ---- Selection ----

void MainWindowModel::dgLEA_MouseDown(int row, int column)
{
    // A negative row keeps the last real one, but the column is always taken over; dgLEA_Click
    // works from both values.
    if (row >= 0)
        dgLEARowValue = row;
    dgLEAColValue = column;
}

// Needs a current row in rsDist and leaves the transaction to the caller. The list calls the
// district DISTRICT_ID, the table SCHOOL_DISTRICT_ID.
void MainWindowModel::writeLeaSelected(const QString& value)
{
    Recordset& r = *rsDist;
    db().execute("UPDATE TKM_LEAS SET SELECTED = ? WHERE FISCAL_YEAR = ? AND COUNTY_ID = ?"
                 " AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = ?",
                 {value, r.value("FISCAL_YEAR"), r.value("COUNTY_ID"), r.value("DISTRICT_ID"), r.value("SCHOOL_ID")});
    r.setValue("SELECTED", value);
    r.acceptChanges();
}

void MainWindowModel::dgLEA_Click()
{
    controls.leaWidths["lea_type"] = 0;
    if (!rsDist || rsDist->IsBOF() || rsDist->IsEOF() || dgLEARowValue < 0)
        return;
    if (rsDist->RecordCount() == 0 || rsDist->AbsolutePosition() < 1)
        return;
    // Only the row selector (-1) and the first column (0) change the selection.
    if (dgLEAColValue > 0)
        return;
    showWait(kPleaseWait);
    // Grid rows count from 0 and recordset positions from 1: grid row 4 is position 5.
    if (rsDist->AbsolutePosition() != dgLEARowValue + 1)
        moveLEA(dgLEARowValue);
    if (!rsDist->IsEOF()) {
        // The row selector selects the row; the first column toggles it.
        const QVariant v = rsDist->value("SELECTED");
        const bool isYes = v.isValid() && v.toString() == "Yes";
        const bool select = dgLEAColValue == -1 || !isYes;
        // A click on the row selector of a "Yes" row writes nothing, as select and isYes are both
        // true, yet the LEA is still activated below.
        if (select != isYes) {
            Transaction t(db());
            writeLeaSelected(select ? QStringLiteral("Yes") : QStringLiteral("No"));
            t.commit();
            applyLeaColumns();
            SelpaRefreshGrid();
            emit leaListReplaced();
        }
        if (select)
            activateLea();
        // Also needed after a deselection: the current LEA is then no longer selected and the
        // forms controls must close.
        followLeaSelection();
    }
    showWait({});
    RefreshTitle();
}

void MainWindowModel::activateLea()
{
    SavedLEAPosition = rsDist->AbsolutePosition();
    if (formRows() > 0)
        rsForm->MoveFirst();
    for (const char* item : {"mnuPeriod", "mnuNew_Import", "mnuNew_Export", "mnuNew_Print"})
        menu.enable(item);
}

bool MainWindowModel::entryScreensActive() const
{
    return rsDist && !rsDist->IsBOF() && !rsDist->IsEOF() && isSelected(rsDist->value("SELECTED"));
}

// Entries 0 and 1 of selectionEnabled are the two forms choices of cmdSelection_Click, usable only
// with a selected current LEA. Without one the method stops early, and the global parameters keep
// the values of the LEA that was active before.
void MainWindowModel::followLeaSelection()
{
    const bool active = entryScreensActive();
    controls.formsGridEnabled = active;
    controls.selectionEnabled[0] = controls.selectionEnabled[1] = active;
    if (!active)
        return;
    clsGlobalParam& g = gGlobal();
    g.LocCountyID = rsDist->value("LOCATION_COUNTY_ID").toInt();
    g.SchoolId = rsDist->value("school_id").toInt();
    // A school id of 0 means the row has no school, so the name is cleared instead of read.
    g.SchoolName = g.SchoolId == 0 ? QString() : text(*rsDist, "school_name");
}

// The changed rows are written by one statement and the grid takes the new
// values only after the commit: a refused write leaves the grid, its current
// row and the window as they were, and the error goes to the caller.
void MainWindowModel::cmdSelection_Click(int index)
{
    // Index 0 selects all forms and 1 clears them; 2 selects all LEAs and 3 clears them.
    const bool forms = index < 2;
    // Shared by the normal and the failing way out, so neither leaves the window disabled, the
    // wait text up or the batch flag set.
    const auto done = [this] {
        mblnLEABathMode = false;
        controls.windowEnabled = true;
        showWait({});
    };
    controls.windowEnabled = false;
    showWait(kPleaseWait);
    try {
        writeSelection(forms, index == 0 || index == 2 ? QStringLiteral("Yes") : QStringLiteral("No"));
    } catch (...) {
        done();
        throw;
    }
    SelpaRefreshGrid();
    done();
    followLeaSelection();
    // emit expands to nothing, so this is a plain conditional that calls one of the two signals.
    emit forms ? formsListReplaced() : leaListReplaced();
    emit changed();
}

void MainWindowModel::writeSelection(bool forms, const QString& value)
{
    const std::shared_ptr<Recordset> rs = forms ? rsForm : rsDist;
    if (!rs || rs->RecordCount() == 0)
        return;
    // selectionChange walks the whole list and so moves the current row; the position is kept to
    // put it back before anything is written.
    const int kept = rs->AbsolutePosition();
    // Cleared by done() in cmdSelection_Click, also when the write throws.
    if (!forms)
        mblnLEABathMode = true;
    const SelectionChange change = selectionChange(*rs, forms, value);
    if (kept > 0)
        rs->setAbsolutePosition(kept);
    // With no row to change, the database is not touched at all.
    if (!change.positions.empty()) {
        Transaction t(db());
        // All keys travel as one JSON parameter, which json_each turns into rows: [12,15] for two
        // forms, [[2020,1,2,0]] for one LEA, whose parts ->> picks by index. The statement keeps
        // its two parameters however many rows change.
        if (forms)
            db().execute("UPDATE VKW_DARV_FORMS SET SELECTED = ?1 WHERE FORM_NO IN (SELECT value FROM json_each(?2))",
                         {value, change.keys});
        else
            db().execute("UPDATE TKM_LEAS SET SELECTED = ?1 FROM (SELECT value ->> 0 AS y, value ->> 1 AS c,"
                         " value ->> 2 AS d, value ->> 3 AS s FROM json_each(?2)) k WHERE FISCAL_YEAR = k.y"
                         " AND COUNTY_ID = k.c AND SCHOOL_DISTRICT_ID = k.d AND SCHOOL_ID = k.s",
                         {value, change.keys});
        t.commit();
        const int selected = rs->fieldIndex(QStringLiteral("SELECTED"));
        for (int position : change.positions) {
            rs->setAbsolutePosition(position);
            rs->setValue(selected, value);
        }
        rs->acceptChanges();
    }
    rs->MoveFirst();
    // The forms list ends on its first row, while the LEA list returns to the LEA in work.
    // Position 1 needs no move after MoveFirst.
    if (!forms) {
        if (kept > 1)
            rs->setAbsolutePosition(kept);
        applyLeaColumns();
    }
}

// Collects the positions and keys of rows that do not yet hold the value. For "Yes" over rows
// "Yes", "No", "no" the positions are 2 and 3. It leaves the recordset on the last row, so the
// caller has to restore the position.
MainWindowModel::SelectionChange MainWindowModel::selectionChange(Recordset& rs, bool forms, const QString& value)
{
    const QString upper = value.toUpper();
    SelectionChange change;
    QJsonArray keys;
    // Columns by index, found once: a grid can hold a county's thousand LEAs.
    const int selected = rs.fieldIndex(QStringLiteral("SELECTED"));
    std::vector<int> keyColumns;
    for (const char* name : forms ? std::vector<const char*>{"FORM_NO"}
                                  : std::vector<const char*>{"FISCAL_YEAR", "COUNTY_ID", "DISTRICT_ID", "SCHOOL_ID"})
        keyColumns.push_back(rs.fieldIndex(QString::fromLatin1(name)));
    for (int position = 1; position <= rs.RecordCount(); ++position) {
        rs.setAbsolutePosition(position);
        const QVariant v = rs.value(selected);
        // Rows with an invalid SELECTED are left out, as are rows that already match in upper or
        // lower case.
        if (!v.isValid() || v.toString().toUpper() == upper)
            continue;
        change.positions.push_back(position);
        QJsonArray key;
        // Keys are sent as whole numbers, so the key columns must be numeric; text that is no
        // number would turn into 0.
        for (int k : keyColumns)
            key.append(rs.value(k).toLongLong());
        if (forms)
            keys.append(key.first());
        else
            keys.append(key);
    }
    change.keys = QString::fromUtf8(QJsonDocument(keys).toJson(QJsonDocument::Compact));
    return change;
}

// ---- Selected LEAs and programs ----

bool MainWindowModel::ValidateSelection(bool checkLEAs, bool checkPrograms)
{
    // Walks a copy, so the check does not move the current row the user sees.
    auto anySelected = [](const std::shared_ptr<Recordset>& rs) {
        if (!rs || rs->RecordCount() == 0)
            return false;
        Recordset copy = *rs;
        bool found = false;
        copy.forEachRow([&](Recordset& r) { found = found || isSelected(r.value("SELECTED")); });
        return found;
    };
    const bool leaFound = checkLEAs && anySelected(rsDist);
    const bool programFound = checkPrograms && anySelected(rsForm);
    const bool blankReports = menu.checked("mnuNew_BlankReports");
    const bool blankCert = menu.checked("mnunew_BlankCert");
    auto refuse = [](const char* message) {
        prompter().inform(QString::fromLatin1(message), kProductTitle);
        return false;
    };
    // Has to come before the refusals: blank forms can be printed for a program without an LEA,
    // and mintBlankNoLEA records that case.
    if (checkLEAs && !leaFound && checkPrograms && programFound && (blankReports || blankCert)) {
        mintBlankNoLEA = 1;
        return true;
    }
    // Tested before the general LEA message, since for blank reports the program is what is needed
    // and an LEA is not.
    if (checkLEAs && !leaFound && checkPrograms && !programFound && blankReports)
        return refuse("Select one or more program(s) and try again");
    if (checkLEAs && !leaFound)
        return refuse("Select one or more LEA(s) and try again");
    if (checkPrograms && !programFound && menu.checked("mnuNew_ExportASCII"))
        return refuse("Select a program and try again");
    if (checkPrograms && !programFound)
        return refuse("Select one or more program(s) and try again");
    return true;
}

// Walks rsDist itself and leaves it past the last row, so a caller that needs a current LEA must
// move back to one. It adds to mintLEACount without setting it to zero first.
std::vector<QStringList> MainWindowModel::GetSelected()
{
    const clsGlobalParam& g = gGlobal();
    std::vector<QStringList> rows;
    mblnLEABathMode = true;
    if (rsDist && rsDist->RecordCount() > 0) {
        for (rsDist->MoveFirst(); !rsDist->IsEOF(); rsDist->MoveNext()) {
            const Recordset& r = *rsDist;
            if (isSelected(r.value("SELECTED"))) {
                rows.push_back({text(r, "DISTRICT_ID"), RecordsetModel::formatted(r.value("SCHOOL_ID"), "0000000"),
                                text(r, "DISTRICT_NAME"), text(r, "SCHOOL_NAME"), text(r, "COUNTY_ID"),
                                text(r, "CORRECTED"), text(r, "lea_type"), text(r, "SELPA_ID"),
                                g.UserGroup == 5 && r.hasField("SELPA_COUNTY") ? text(r, "SELPA_COUNTY") : QString()});
                ++mintLEACount;
            }
            yield();
        }
    }
    // This substitute row has five fields where a selected row has nine, so a caller must check
    // the length before it reads CORRECTED or anything after it.
    if (rows.empty()) {
        // Nothing selected: the logged-on user's own LEA, wherever the list is.
        rows.push_back({QString::number(g.lnglogonDistrict),
                        g.LogonUserGroup == 4 ? QString::number(g.lnglogonSchool) : "0",
                        QString(), QString(), QString::number(g.lnglogonCounty)});
        ++mintLEACount;
    }
    mblnLEABathMode = false;
    return rows;
}

std::vector<QStringList> MainWindowModel::GetSelectedProgram()
{
    mintProgramCount = 0;
    std::vector<QStringList> rows;
    if (rsForm && rsForm->RecordCount() > 0) {
        for (rsForm->MoveFirst(); !rsForm->IsEOF(); rsForm->MoveNext()) {
            const Recordset& r = *rsForm;
            if (isSelected(r.value("SELECTED"))) {
                rows.push_back({text(r, "FORM_DISPLAY_NAME"), text(r, "FORM_NO"), text(r, "FORM_NAME"),
                                text(r, "CORRECTED"), text(r, "program_type")});
                ++mintProgramCount;
            }
        }
    }
    mblnLEABathMode = false;
    // An empty selection still yields one row with one empty text, while mintProgramCount stays 0;
    // use the count, not the size, to tell whether a program was selected.
    if (rows.empty())
        rows.push_back({QString()});
    return rows;
}
