/*
 * Loads the forms of the LEA in work and sets the widths of their grid columns.
 * Refresh_Forms_By_Category() turns the checked menu item into a category code, refreshForms()
 * runs the queries built by FormsQuery and replaces rsForm, and refresh_dgForms() announces the
 * new list. Without an LEA in work the list is dropped, and the announcement still goes out.
 */
#include "mainwindow/FormsList.h"

#include "data/Database.h"
#include "data/clsDataAccess.h"
#include "mainwindow/FormsQuery.h"
#include "mainwindow/MainWindowFrame.h"
#include "mainwindow/MainWindowServices.h"

namespace {
// Asks the schema first, because a list query naming a year column that does not exist would be
// rejected by SQLite.
bool yearColumnExists(Database& db, int year)
{
    return db.scalar("SELECT COUNT(*) FROM pragma_table_info('VKW_DARV_FORMS') WHERE name = ? COLLATE NOCASE",
                     {FormsQuery::yearColumn(year)})
               .toInt() > 0;
}
}

FormsList::FormsList(MainWindowFrame& frame, std::function<bool()> leaInWork)
    : frame_(frame), leaInWork_(std::move(leaInWork))
{
}

void FormsList::refreshForms(const QList<int>& formNos, const QString& category)
{
    const clsGlobalParam& g = gGlobal();
    frame_.controls.leaListCaption = FormsQuery::offer(g.LogonUserGroup, g.UserGroup, g.DistrictID).caption;
    if (!leaInWork_()) {
        rsForm.reset();
        emit frame_.formsListReplaced();
        return;
    }
    FormsQuery::Options o;
    o.formNos = formNos;
    o.category = category;
    o.correctedP2 = frame_.menu.checked("mnu_PY_P2");
    o.yearOffered = yearColumnExists(frame_.db(), g.ReportYear);
    const SqlQuery pre = FormsQuery::preQuery(g, o);
    // A valid scalar means that at least one catalogue form matched. The status rows must be
    // initialised before the list query runs, since its inner join drops forms that have no status
    // row.
    if (frame_.db().scalar(pre.sql, pre.params).isValid() && mainWindowServices().initializeFormsStatus)
        mainWindowServices().initializeFormsStatus();
    const SqlQuery q = FormsQuery::list(g, o);
    rsForm = std::make_shared<Recordset>(clsDataAccess::read(frame_.db(), q.sql, q.params));
    if (rsForm->RecordCount() > 0)
        rsForm->MoveFirst();
    refresh_dgForms();
    const QString formname = g.formname.trimmed();
    if (formname.isEmpty() || rsForm->RecordCount() == 0)
        return;
    // Moves the current row to the form named in g.formname; the list has already been announced
    // by then.
    for (rsForm->MoveFirst(); !rsForm->IsEOF(); rsForm->MoveNext())
        if (rsForm->value("FORM_NAME").toString() == g.formname)
            break;
}

void FormsList::refresh_dgForms()
{
    QHash<QString, int>& w = frame_.controls.formWidths;
    w["FORM_DISPLAY_NAME"] = 5000;
    const bool corrected = frame_.correctedMode();
    w["CORRECTED"] = corrected ? 1100 : 0;
    w["REASON_CODE"] = corrected ? 2000 : 0;
    for (const char* c : {"program_type", "FORM_TITLE1", "FORM_NAME", "FORM_NO", "PY_CORRECTION_NOTE", "PY_REASON_CODE"})
        w[c] = 0;
    emit frame_.formsListReplaced();
}

void FormsList::Refresh_Forms_By_Category()
{
    static const std::pair<const char*, const char*> kCategories[] = {
        {"mnuLEA_Charter_Attendance", "CA"}, {"mnuLEA_COE_Attendance", "A"}, {"mnuLEA_SD_Attendance", "A"},
        {"mnuLEA_SD_Revenue", "R"},          {"mnuTAX_SD", "T"},             {"mnuLEA_COE_Revenue", "R"},
        {"mnuSELPA", "S"}};
    // The first checked item decides: with mnuLEA_SD_Revenue checked, category R is loaded. When
    // no item is checked, the present list stays.
    for (const auto& [item, category] : kCategories)
        if (frame_.menu.checked(item)) {
            refreshForms({}, category);
            return;
        }
}

void FormsList::dgForms_MouseDown(int row, int column)
{
    dgFormsRowValue = row;
    dgFormsColValue = column;
}
