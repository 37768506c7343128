/*
 * Keeps the LEA list and, with it, the global parameters that describe the LEA in work. openLEAs()
 * replaces the list and moveLEA() changes its row; both call rsDist_MoveComplete(), which copies
 * the row's keys into gGlobal() and has FormsList reload the forms. RefreshTopandBottomGrid()
 * starts from the window's own keys, recomputes the corrected marks and reloads both lists.
 */
#include "mainwindow/LeaList.h"

#include "app/Product.h"
#include "data/Database.h"
#include "data/DbError.h"
#include "data/RecordsetModel.h"
#include "data/clsDataAccess.h"
#include "mainwindow/FormsList.h"
#include "mainwindow/LeaScope.h"
#include "mainwindow/MainWindowFrame.h"
#include "mainwindow/MainWindowModelText.h"
#include "platform/Prompter.h"

using MainWindowModelText::isSelected;
using MainWindowModelText::kPleaseWait;
using MainWindowModelText::text;

LeaList::LeaList(MainWindowFrame& frame, FormsList& forms) : frame_(frame), forms_(forms) {}

void LeaList::RefreshLEAs()
{
    const clsGlobalParam& g = gGlobal();
    // An empty caption from MenuRules leaves the present one in place.
    const QString caption = MenuRules::refreshLEAs(frame_.menu, g.UserGroup, g.LogonUserGroup);
    if (!caption.isEmpty())
        frame_.controls.leaListCaption = caption;
    openLEAs();
}

void LeaList::openLEAs()
{
    const SqlQuery q = LeaScope::build(frame_.db(), gGlobal(), frame_.GParam);
    rsDist = std::make_shared<Recordset>(clsDataAccess::read(frame_.db(), q.sql, q.params));
    if (rsDist->RecordCount() > 0)
        rsDist->MoveFirst();
    applyLeaColumns();
    const int rows = rsDist->RecordCount();
    // Buttons 2 and 3 need one row to be enabled but two to be visible, so with a single row they
    // are enabled yet not shown.
    frame_.controls.selectionEnabled[2] = frame_.controls.selectionEnabled[3] = rows > 0;
    frame_.controls.selectionVisible[2] = frame_.controls.selectionVisible[3] = rows > 1;
    SelpaRefreshGrid();
    emit frame_.leaListReplaced();
    // Opening a list does not pass through moveLEA(), so the move is completed by hand; otherwise
    // the globals and the forms would still belong to the previous list.
    rsDist_MoveComplete();
}

void LeaList::applyLeaColumns()
{
    for (const char* c : {"FISCAL_YEAR", "LOCATION_COUNTY_ID", "lea_type"})
        frame_.controls.leaWidths[c] = 0;
    frame_.controls.leaWidths["CORRECTED"] = frame_.correctedMode() ? 1100 : 0;
}

void LeaList::SelpaRefreshGrid()
{
    QHash<QString, int>& w = frame_.controls.leaWidths;
    if (gGlobal().UserGroup == 5) {
        w["HIGHEST_GRADE"] = 0;
        w["LOWEST_GRADE"] = 0;
        w["SELPA_AU_REGION"] = 0;
        w["SELPA_ID"] = 2100;
        w["SELPA_COUNTY"] = 1500;
        w["DISTRICT_TYPE"] = 0;
        w["SCHOOL_NAME"] = 0;
        w["SCHOOL_ID"] = 0;
        w["DISTRICT_NAME"] = 2500;
        w["SELPA_NAME"] = 2500;
    } else {
        w["HIGHEST_GRADE"] = 1500;
        w["LOWEST_GRADE"] = 1500;
        w["SELPA_AU_REGION"] = 0;
        w["SELPA_ID"] = 0;
        w["DISTRICT_TYPE"] = 1500;
        w["SCHOOL_NAME"] = 1500;
        w["SCHOOL_ID"] = 1000;
        w["DISTRICT_NAME"] = 2500;
        // These entries are removed, not set to 0, so that the widths set for group 5 do not stay
        // behind.
        w.remove("SELPA_NAME");
        w.remove("SELPA_COUNTY");
    }
}

void LeaList::moveLEA(int row)
{
    // A row outside the list is ignored and no signal is sent. Row 0 becomes position 1 below.
    if (!rsDist || row < 0 || row >= rsDist->RecordCount())
        return;
    rsDist->setAbsolutePosition(row + 1);
    rsDist_MoveComplete();
    emit frame_.changed();
}

const QHash<QString, QString>& LeaList::leaFormats()
{
    // The keys are in upper case because leaCell() looks them up by the upper-cased column name:
    // County_Id finds COUNTY_ID.
    static const QHash<QString, QString> formats{
        {"COUNTY_ID", "00"}, {"SCHOOL_ID", "0000000"}, {"SELPA_COUNTY", "00"}};
    return formats;
}

QString LeaList::leaCell(const QString& column) const
{
    if (!rsDist || rsDist->IsBOF() || rsDist->IsEOF() || !rsDist->hasField(column))
        return {};
    const QVariant v = rsDist->value(column);
    const QString format = leaFormats().value(column.toUpper());
    return format.isEmpty() ? (v.isValid() ? v.toString() : QString()) : RecordsetModel::formatted(v, format);
}

void LeaList::restoreLeaRow()
{
    // The initial value 0 means that no row has been remembered.
    if (RememberedLEAPosition > 0 && RememberedLEAPosition <= leaRows())
        moveLEA(RememberedLEAPosition - 1);
}

void LeaList::rsDist_MoveComplete()
{
    if (mblnLEABathMode)
        return;
    // Comes before the test for a current row, so that an empty list also disables the forms grid
    // and its buttons.
    followLeaSelection();
    if (!rsDist || rsDist->IsEOF() || rsDist->IsBOF())
        return;
    frame_.yield();
    frame_.yield();
    // The keys are read after both yields, so they come from the row that is current by then.
    clsGlobalParam& g = gGlobal();
    const Recordset& r = *rsDist;
    const int group = g.UserGroup;
    if (group == 3 || group == 4 || group == 2 || group == 7 || group == 5) {
        g.CountyID = r.value("County_id").toInt();
        g.DistrictID = r.value("district_id").toInt();
        g.SchoolId = r.value("school_id").toInt();
        const QString type = text(r, "District_type");
        // Group 3 keeps only the first four characters, so a type of ABCDEF becomes ABCD.
        g.DistrictType = group == 3 ? type.left(4) : type;
    }
    // Must follow the assignments above, because the forms queries take the LEA's keys from
    // gGlobal().
    forms_.Refresh_Forms_By_Category();
    g.DistrictName = text(r, "DISTRICT_NAME");
    g.LocCountyID = r.value("LOCation_COUNTY_ID").toInt();
}

bool LeaList::entryScreensActive() const
{
    return rsDist && !rsDist->IsBOF() && !rsDist->IsEOF() && isSelected(rsDist->value("SELECTED"));
}

// Sets the enabled states first, for an unselected row too; the globals change only when the row
// is selected.
void LeaList::followLeaSelection()
{
    const bool active = entryScreensActive();
    frame_.controls.formsGridEnabled = active;
    frame_.controls.selectionEnabled[0] = frame_.controls.selectionEnabled[1] = active;
    if (!active)
        return;
    clsGlobalParam& g = gGlobal();
    g.LocCountyID = rsDist->value("LOCATION_COUNTY_ID").toInt();
    g.SchoolId = rsDist->value("school_id").toInt();
    // A school ID of 0, which toInt() also gives for NULL, clears the name so that the previous
    // school's name does not remain.
    g.SchoolName = g.SchoolId == 0 ? QString() : text(*rsDist, "school_name");
}

// ---- Refresh and synchronisation ----

// Set-based over the scope, writing only the marks that change: a state's
// county holds a thousand LEA rows and few corrected forms. ?1 year, ?2 county,
// ?3 period, ?4 district, ?5 school.
void LeaList::recomputeCorrectedMarks()
{
    const clsGlobalParam& g = gGlobal();
    QString scope = QStringLiteral(" WHERE FISCAL_YEAR = ?1 AND COUNTY_ID = ?2");
    QVariantList params{g.ReportYear, g.CountyID, g.ReportPeriod};
    // Groups 2 and 7 cover the whole county, group 4 a single school and the others a district. A
    // value for ?4 or ?5 is appended only along with the clause that uses it, which keeps the
    // parameter count equal to the highest placeholder.
    switch (g.LogonUserGroup) {
    case 2:
    case 7: break;
    case 4:
        scope += " AND SCHOOL_DISTRICT_ID = ?4 AND SCHOOL_ID = ?5";
        params << g.DistrictID << g.SchoolId;
        break;
    default:
        scope += " AND SCHOOL_DISTRICT_ID = ?4";
        params << g.DistrictID;
        break;
    }
    // Both updates are committed together, so other connections do not see marks that are only
    // half recomputed.
    Transaction t(frame_.db());
    // IS NOT also counts a NULL mark as different, where <> would skip it; the binary collation
    // makes 'yes' differ from 'Yes'.
    frame_.db().execute("UPDATE TKM_LEAS SET PY_LEA_CORRECTED = 'Yes'" + scope +
                            " AND PY_LEA_CORRECTED IS NOT 'Yes' COLLATE BINARY AND (SCHOOL_DISTRICT_ID, SCHOOL_ID) IN"
                            " (SELECT SCHOOL_DISTRICT_ID, SCHOOL_ID FROM LEA_FORMS_STATUS WHERE FISCAL_YEAR = ?1"
                            " AND PERIOD_ID = ?3 AND COUNTY_ID = ?2 AND PY_FORMS_CORRECTED = 'Yes')",
                        params);
    // The counterpart of the first update: an LEA with one corrected form among three gets 'Yes'
    // above, while one with none, or with no status rows, gets 'No' here.
    frame_.db().execute("UPDATE TKM_LEAS SET PY_LEA_CORRECTED = 'No'" + scope +
                            " AND PY_LEA_CORRECTED IS NOT 'No' COLLATE BINARY AND NOT EXISTS (SELECT 1 FROM LEA_FORMS_STATUS s"
                            " WHERE s.FISCAL_YEAR = ?1 AND s.PERIOD_ID = ?3 AND s.COUNTY_ID = ?2"
                            " AND s.SCHOOL_DISTRICT_ID = TKM_LEAS.SCHOOL_DISTRICT_ID AND s.SCHOOL_ID = TKM_LEAS.SCHOOL_ID"
                            " AND s.PY_FORMS_CORRECTED = 'Yes')",
                        params);
    t.commit();
}

void LeaList::RefreshTopandBottomGrid(bool bNoShowMessage)
{
    if (!bNoShowMessage)
        frame_.showWait(kPleaseWait);
    clsGlobalParam& g = gGlobal();
    // The window's keys must be back in the globals before the marks are recomputed, since
    // recomputeCorrectedMarks() takes its scope from them.
    g.CountyID = frame_.GParam.CountyID;
    g.DistrictID = frame_.GParam.DistrictID;
    g.SchoolId = frame_.GParam.SchoolId;
    recomputeCorrectedMarks();
    frame_.yield();
    RefreshLEAs();
    const int group = g.UserGroup;
    // The forms are loaded again by user group and checked menu item; group 4 loads CA without
    // looking at the menu.
    if (group == 3 && frame_.menu.checked("mnuLEA_SD_Attendance"))
        forms_.refreshForms({}, "A");
    else if (group == 3 && frame_.menu.checked("mnuLEA_SD_Revenue"))
        forms_.refreshForms({}, "R");
    if (group == 4)
        forms_.refreshForms({}, "CA");
    if (group == 2 && frame_.menu.checked("mnuLEA_COE_Attendance"))
        forms_.refreshForms({}, "A");
    else if (group == 2 && frame_.menu.checked("mnuLEA_COE_Revenue"))
        forms_.refreshForms({}, "R");
    else if (group == 7 && frame_.menu.checked("mnuTAX_SD"))
        forms_.refreshForms({}, "T");
    else if (group == 5 && frame_.menu.checked("mnuSELPA"))
        forms_.refreshForms({}, "S");
    // RefreshLEAs() went to the first row, so the saved row is restored after the reloads, and the
    // globals and forms follow it. A saved position of 12 in a list of 10 is ignored.
    if (SavedLEAPosition > 0 && rsDist && !rsDist->IsBOF() && !rsDist->IsEOF() &&
        SavedLEAPosition <= rsDist->RecordCount())
        moveLEA(SavedLEAPosition - 1);
    // While an export is in progress, the wait display is not reset here.
    if (!ExportInProgress)
        frame_.showWait({});
    emit frame_.changed();
}

bool LeaList::SyncRS2SavedValues()
{
    // Both positions are checked before anything is shown, so a user who lacks both an LEA and a
    // program gets one message with two lines.
    QString message;
    if (SavedLEAPosition < 0)
        message = QStringLiteral("Select one or more LEA(s) and try again");
    if (forms_.SavedFormPosition < 0) {
        if (forms_.formRows() == 0) {
            if (!message.isEmpty())
                message += '\r';
            message += QStringLiteral("Select one or more program(s) and try again");
        } else {
            // With forms in the list but none current, the first one is taken and no message is
            // needed.
            forms_.SavedFormPosition = 1;
        }
    }
    if (!message.isEmpty()) {
        prompter().message(message, kProductTitle, Prompter::Icon::Warning, Prompter::Buttons::Ok);
        return false;
    }
    // A list that is not there or a database error gives false without a message, unlike the
    // selection checks above.
    try {
        if (!forms_.rsForm || !rsDist)
            return false;
        forms_.rsForm->setAbsolutePosition(forms_.SavedFormPosition);
        rsDist->setAbsolutePosition(SavedLEAPosition);
        rsDist_MoveComplete();
    } catch (const DbError&) {
        return false;
    }
    emit frame_.changed();
    return true;
}
