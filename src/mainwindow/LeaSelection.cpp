/*
 * Keeps the SELECTED mark of LEAs and programs in step between the database and the recordsets
 * behind the two grids, and reads it back for other work. A click on a LEA changes one row, while
 * the four buttons go through writeSelection, which collects the differing rows and updates them
 * in one statement. ValidateSelection decides whether the marks suffice for the checked menu item,
 * and the two readers turn them into rows of text. All of these work on shared recordsets with a
 * current row, so code that moves it must consider who reads it next.
 */
#include "mainwindow/LeaSelection.h"

#include "app/Product.h"
#include "data/Database.h"
#include "data/RecordsetModel.h"
#include "mainwindow/FormsList.h"
#include "mainwindow/LeaList.h"
#include "mainwindow/MainWindowFrame.h"
#include "mainwindow/MainWindowModelText.h"
#include "platform/Prompter.h"

#include <QJsonArray>
#include <QJsonDocument>

using MainWindowModelText::isSelected;
using MainWindowModelText::kPleaseWait;
using MainWindowModelText::text;

LeaSelection::LeaSelection(MainWindowFrame& frame, LeaList& leas, FormsList& forms)
    : frame_(frame), leas_(leas), forms_(forms)
{
}

void LeaSelection::dgLEA_MouseDown(int row, int column)
{
    // A press outside the rows keeps the last row, while the column is stored regardless;
    // dgLEA_Click then works from the pair.
    if (row >= 0)
        dgLEARowValue = row;
    dgLEAColValue = column;
}

void LeaSelection::writeLeaSelected(const QString& value)
{
    // Writes the current row, so the caller must have moved there first and must hold the
    // transaction. DISTRICT_ID is the grid query's alias for SCHOOL_DISTRICT_ID.
    Recordset& r = *leas_.rsDist;
    frame_.db().execute("UPDATE TKM_LEAS SET SELECTED = ? WHERE FISCAL_YEAR = ? AND COUNTY_ID = ?"
                        " AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = ?",
                        {value, r.value("FISCAL_YEAR"), r.value("COUNTY_ID"), r.value("DISTRICT_ID"), r.value("SCHOOL_ID")});
    r.setValue("SELECTED", value);
    r.acceptChanges();
}

void LeaSelection::dgLEA_Click()
{
    // Set before the checks, so the column is hidden even when the click goes no further.
    frame_.controls.leaWidths["lea_type"] = 0;
    if (!leas_.rsDist || leas_.rsDist->IsBOF() || leas_.rsDist->IsEOF() || dgLEARowValue < 0)
        return;
    if (leas_.rsDist->RecordCount() == 0 || leas_.rsDist->AbsolutePosition() < 1)
        return;
    // Only the row selector (-1) and the first column (0) change the selection.
    if (dgLEAColValue > 0)
        return;
    frame_.showWait(kPleaseWait);
    // Display rows count from 0 and recordset positions from 1: display row 4 is position 5.
    if (leas_.rsDist->AbsolutePosition() != dgLEARowValue + 1)
        leas_.moveLEA(dgLEARowValue);
    if (!leas_.rsDist->IsEOF()) {
        // The row selector selects the row; the first column toggles it.
        const QVariant v = leas_.rsDist->value("SELECTED");
        // On a row already at "Yes", the row selector gives select = true, so nothing is written
        // but the LEA is still activated; the first column gives select = false, writes "No" and
        // skips activation. A missing value counts as not selected.
        const bool isYes = v.isValid() && v.toString() == "Yes";
        const bool select = dgLEAColValue == -1 || !isYes;
        if (select != isYes) {
            Transaction t(frame_.db());
            writeLeaSelected(select ? QStringLiteral("Yes") : QStringLiteral("No"));
            t.commit();
            leas_.applyLeaColumns();
            leas_.SelpaRefreshGrid();
            emit frame_.leaListReplaced();
        }
        if (select)
            activateLea();
        leas_.followLeaSelection();
    }
    frame_.showWait({});
    frame_.RefreshTitle();
}

void LeaSelection::activateLea()
{
    // Also runs for a row that was selected before the click, so clicking its row selector again
    // saves its position and sends the forms list back to its first row.
    leas_.SavedLEAPosition = leas_.rsDist->AbsolutePosition();
    if (forms_.formRows() > 0)
        forms_.rsForm->MoveFirst();
    for (const char* item : {"mnuPeriod", "mnuNew_Import", "mnuNew_Export", "mnuNew_Print"})
        frame_.menu.enable(item);
}

// The changed rows are written by one statement and the grid takes the new
// values only after the commit: a refused write leaves the grid, its current
// row and the window as they were, and the error goes to the caller.
void LeaSelection::cmdSelection_Click(int index)
{
    // Buttons 0 and 1 set the forms to Yes and No, 2 and 3 do the same for the LEAs.
    const bool forms = index < 2;
    // Used on both ways out, so a failed write cannot leave the window disabled, the wait text up
    // or the batch flag set.
    const auto done = [this] {
        leas_.mblnLEABathMode = false;
        frame_.controls.windowEnabled = true;
        frame_.showWait({});
    };
    frame_.controls.windowEnabled = false;
    frame_.showWait(kPleaseWait);
    try {
        writeSelection(forms, index == 0 || index == 2 ? QStringLiteral("Yes") : QStringLiteral("No"));
    } catch (...) {
        done();
        throw;
    }
    leas_.SelpaRefreshGrid();
    done();
    leas_.followLeaSelection();
    emit forms ? frame_.formsListReplaced() : frame_.leaListReplaced();
    emit frame_.changed();
}

void LeaSelection::writeSelection(bool forms, const QString& value)
{
    // The shared pointer is copied, so the recordset lives until the method ends even if the list
    // is replaced meanwhile.
    const std::shared_ptr<Recordset> rs = forms ? forms_.rsForm : leas_.rsDist;
    if (!rs || rs->RecordCount() == 0)
        return;
    const int kept = rs->AbsolutePosition();
    if (!forms)
        leas_.mblnLEABathMode = true;
    const SelectionChange change = selectionChange(*rs, forms, value);
    // selectionChange has walked the cursor to the last row. It goes back before the write, so
    // that an exception leaves the user's row current.
    if (kept > 0)
        rs->setAbsolutePosition(kept);
    // When every row already has the value, no transaction is opened and no statement runs.
    if (!change.positions.empty()) {
        Transaction t(frame_.db());
        // The keys travel as one bound JSON text that json_each turns into rows, so the statement
        // stays the same for any number of keys. For LEAs, elements 0 to 3 must follow the order
        // of keyColumns in selectionChange: year, county, district, school.
        if (forms)
            frame_.db().execute("UPDATE VKW_DARV_FORMS SET SELECTED = ?1 WHERE FORM_NO IN (SELECT value FROM json_each(?2))",
                                {value, change.keys});
        else
            frame_.db().execute("UPDATE TKM_LEAS SET SELECTED = ?1 FROM (SELECT value ->> 0 AS y, value ->> 1 AS c,"
                                " value ->> 2 AS d, value ->> 3 AS s FROM json_each(?2)) k WHERE FISCAL_YEAR = k.y"
                                " AND COUNTY_ID = k.c AND SCHOOL_DISTRICT_ID = k.d AND SCHOOL_ID = k.s",
                                {value, change.keys});
        t.commit();
        const int selected = rs->fieldIndex(QStringLiteral("SELECTED"));
        // The positions were gathered before the write and still hold, because nothing in between
        // reloads the recordset.
        for (int position : change.positions) {
            rs->setAbsolutePosition(position);
            rs->setValue(selected, value);
        }
        rs->acceptChanges();
    }
    // The forms list ends on its first row. The LEA list returns to the row it had; position 1 or
    // no row needs no further move.
    rs->MoveFirst();
    if (!forms) {
        if (kept > 1)
            rs->setAbsolutePosition(kept);
        leas_.applyLeaColumns();
    }
}

LeaSelection::SelectionChange LeaSelection::selectionChange(Recordset& rs, bool forms, const QString& value)
{
    // The comparison ignores case, so "YES" is not rewritten to "Yes". Rows with an invalid value
    // are left out whichever value is being set. The cursor ends on the last row, and the caller
    // puts it back.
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
        if (!v.isValid() || v.toString().toUpper() == upper)
            continue;
        change.positions.push_back(position);
        QJsonArray key;
        for (int k : keyColumns)
            key.append(rs.value(k).toLongLong());
        // The shape has to suit the statement in writeSelection: forms give a flat list such as
        // [12,15], LEAs a list of lists such as [[2010,1,20,0]].
        if (forms)
            keys.append(key.first());
        else
            keys.append(key);
    }
    change.keys = QString::fromUtf8(QJsonDocument(keys).toJson(QJsonDocument::Compact));
    return change;
}

// ---- Selected LEAs and programs ----

bool LeaSelection::ValidateSelection(bool checkLEAs, bool checkPrograms)
{
    auto anySelected = [](const std::shared_ptr<Recordset>& rs) {
        if (!rs || rs->RecordCount() == 0)
            return false;
        // Walks a copy of the Recordset object, whereas GetSelected moves through the grid's own.
        Recordset copy = *rs;
        bool found = false;
        copy.forEachRow([&](Recordset& r) { found = found || isSelected(r.value("SELECTED")); });
        return found;
    };
    const bool leaFound = checkLEAs && anySelected(leas_.rsDist);
    const bool programFound = checkPrograms && anySelected(forms_.rsForm);
    const bool blankReports = frame_.menu.checked("mnuNew_BlankReports");
    const bool blankCert = frame_.menu.checked("mnunew_BlankCert");
    auto refuse = [](const char* message) {
        prompter().inform(QString::fromLatin1(message), kProductTitle);
        return false;
    };
    // Blank reports and certificates need a program but no LEA, so this has to come before the
    // general LEA refusal below. GetSelected then falls back to the user's own LEA.
    if (checkLEAs && !leaFound && checkPrograms && programFound && (blankReports || blankCert)) {
        mintBlankNoLEA = 1;
        return true;
    }
    // With neither selected, blank reports ask for the program, as that alone would be enough; a
    // blank certificate falls through to the LEA message.
    if (checkLEAs && !leaFound && checkPrograms && !programFound && blankReports)
        return refuse("Select one or more program(s) and try again");
    if (checkLEAs && !leaFound)
        return refuse("Select one or more LEA(s) and try again");
    if (checkPrograms && !programFound && frame_.menu.checked("mnuNew_ExportASCII"))
        return refuse("Select a program and try again");
    if (checkPrograms && !programFound)
        return refuse("Select one or more program(s) and try again");
    return true;
}

std::vector<QStringList> LeaSelection::GetSelected()
{
    const clsGlobalParam& g = gGlobal();
    std::vector<QStringList> rows;
    // The walk uses the grid's own recordset and leaves it past the last row, so a caller that
    // needs the current row must restore it.
    leas_.mblnLEABathMode = true;
    if (leas_.rsDist && leas_.rsDist->RecordCount() > 0) {
        for (leas_.rsDist->MoveFirst(); !leas_.rsDist->IsEOF(); leas_.rsDist->MoveNext()) {
            const Recordset& r = *leas_.rsDist;
            if (isSelected(r.value("SELECTED"))) {
                // Readers find these columns by index, so the order is fixed. The ninth is filled
                // only in the SELPA view, and hasField covers a list that was loaded by the query
                // of another view, which lacks the column.
                rows.push_back({text(r, "DISTRICT_ID"), RecordsetModel::formatted(r.value("SCHOOL_ID"), "0000000"),
                                text(r, "DISTRICT_NAME"), text(r, "SCHOOL_NAME"), text(r, "COUNTY_ID"),
                                text(r, "CORRECTED"), text(r, "lea_type"), text(r, "SELPA_ID"),
                                g.UserGroup == 5 && r.hasField("SELPA_COUNTY") ? text(r, "SELPA_COUNTY") : QString()});
                ++mintLEACount;
            }
            // Pending events are handled between rows, so other handlers can run in the middle of
            // this loop.
            frame_.yield();
        }
    }
    // The result is therefore never empty. This row has five columns, not nine, so index 5 and up
    // do not exist in it; the school is 0 unless the logon group is 4.
    if (rows.empty()) {
        // Nothing selected: the logged-on user's own LEA, wherever the list is.
        rows.push_back({QString::number(g.lnglogonDistrict),
                        g.LogonUserGroup == 4 ? QString::number(g.lnglogonSchool) : "0",
                        QString(), QString(), QString::number(g.lnglogonCounty)});
        ++mintLEACount;
    }
    leas_.mblnLEABathMode = false;
    return rows;
}

std::vector<QStringList> LeaSelection::GetSelectedProgram()
{
    mintProgramCount = 0;
    std::vector<QStringList> rows;
    if (forms_.rsForm && forms_.rsForm->RecordCount() > 0) {
        for (forms_.rsForm->MoveFirst(); !forms_.rsForm->IsEOF(); forms_.rsForm->MoveNext()) {
            const Recordset& r = *forms_.rsForm;
            if (isSelected(r.value("SELECTED"))) {
                rows.push_back({text(r, "FORM_DISPLAY_NAME"), text(r, "FORM_NO"), text(r, "FORM_NAME"),
                                text(r, "CORRECTED"), text(r, "program_type")});
                ++mintProgramCount;
            }
        }
    }
    leas_.mblnLEABathMode = false;
    // Callers get at least one row. A single empty text with mintProgramCount at 0 means that no
    // program was selected.
    if (rows.empty())
        rows.push_back({QString()});
    return rows;
}
