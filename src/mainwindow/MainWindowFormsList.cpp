/*
 * Loads the forms list that belongs to the current LEA and view. Refresh_Forms_By_Category turns
 * the checked menu item into a category for refreshForms, which runs a preliminary query, reads
 * the list, has refresh_dgForms set the column widths and announce it, and then looks for the form
 * last named in the global object.
 */
#include "mainwindow/MainWindowModel.h"

#include "data/Database.h"
#include "data/clsDataAccess.h"
#include "mainwindow/FormsQuery.h"
#include "mainwindow/MainWindowServices.h"

namespace {
// Asks the table's schema first, so a year without its column becomes an option for the query
// builder. The name is matched without case, as SQLite treats column names.
bool yearColumnExists(Database& db, int year)
{
    return db.scalar("SELECT COUNT(*) FROM pragma_table_info('VKW_DARV_FORMS') WHERE name = ? COLLATE NOCASE",
                     {FormsQuery::yearColumn(year)})
               .toInt() > 0;
}
}

// ---- Forms list ----

void MainWindowModel::refreshForms(const QList<int>& formNos, const QString& category)
{
    const clsGlobalParam& g = gGlobal();
    controls.leaListCaption = FormsQuery::offer(g.LogonUserGroup, g.UserGroup, g.DistrictID).caption;
    // Without a current LEA the list is a null pointer, not an empty recordset, so readers must
    // test for it.
    if (!rsDist || rsDist->IsEOF() || rsDist->IsBOF()) {
        rsForm.reset();
        emit formsListReplaced();
        return;
    }
    FormsQuery::Options o;
    o.formNos = formNos;
    o.category = category;
    o.correctedP2 = menu.checked("mnu_PY_P2");
    o.yearOffered = yearColumnExists(db(), g.ReportYear);
    const SqlQuery pre = FormsQuery::preQuery(g, o);
    // Any valid result triggers the initialisation, which has to come before the list is read for
    // the list to show its effect.
    if (db().scalar(pre.sql, pre.params).isValid() && mainWindowServices().initializeFormsStatus)
        mainWindowServices().initializeFormsStatus();
    const SqlQuery q = FormsQuery::list(g, o);
    rsForm = std::make_shared<Recordset>(clsDataAccess::read(db(), q.sql, q.params));
    if (rsForm->RecordCount() > 0)
        rsForm->MoveFirst();
    refresh_dgForms();
    const QString formname = g.formname.trimmed();
    if (formname.isEmpty() || rsForm->RecordCount() == 0)
        return;
    // The cursor stops on the matching form; without a match it ends at EOF.
    for (rsForm->MoveFirst(); !rsForm->IsEOF(); rsForm->MoveNext())
        if (rsForm->value("FORM_NAME").toString() == g.formname)
            break;
}

void MainWindowModel::refresh_dgForms()
{
    QHash<QString, int>& w = controls.formWidths;
    w["FORM_DISPLAY_NAME"] = 5000;
    const bool corrected = correctedMode();
    // Width 0 hides a column, so the correction columns show only in corrected mode.
    w["CORRECTED"] = corrected ? 1100 : 0;
    w["REASON_CODE"] = corrected ? 2000 : 0;
    for (const char* c : {"program_type", "FORM_TITLE1", "FORM_NAME", "FORM_NO", "PY_CORRECTION_NOTE", "PY_REASON_CODE"})
        w[c] = 0;
    emit formsListReplaced();
}

void MainWindowModel::Refresh_Forms_By_Category()
{
    static const std::pair<const char*, const char*> kCategories[] = {
        {"mnuLEA_Charter_Attendance", "CA"}, {"mnuLEA_COE_Attendance", "A"}, {"mnuLEA_SD_Attendance", "A"},
        {"mnuLEA_SD_Revenue", "R"},          {"mnuTAX_SD", "T"},             {"mnuLEA_COE_Revenue", "R"},
        {"mnuSELPA", "S"}};
    // The first checked item in table order decides; with none checked the list stays as it is.
    for (const auto& [item, category] : kCategories)
        if (menu.checked(item)) {
            refreshForms({}, category);
            return;
        }
}

void MainWindowModel::dgForms_MouseDown(int row, int column)
{
    dgFormsRowValue = row;
    dgFormsColValue = column;
}
