#include "mainwindow/MainWindowModel.h"

#include "app/AppHooks.h"
#include "app/Product.h"
#include "app/ProgramTexts.h"
#include "app/Settings.h"
#include "data/Database.h"
#include "data/DbError.h"
#include "data/RecordsetModel.h"
#include "data/clsDataAccess.h"
#include "data/clsMyAdoUtils.h"
#include "editcheck/modValidationCalculation.h"
#include "framework/FrameworkHooks.h"
#include "mainwindow/FormsQuery.h"
#include "mainwindow/LeaScope.h"
#include "mainwindow/MainWindowServices.h"
#include "platform/Prompter.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>

namespace {
const QString kPleaseWait = QStringLiteral("Please wait...");

QString text(const Recordset& rs, const QString& field)
{
    const QVariant v = rs.value(field);
    return v.isValid() ? v.toString() : QString();
}

bool isSelected(const QVariant& v)
{
    return v.isValid() && v.toString().toUpper() == "YES";
}

bool yearColumnExists(Database& db, int year)
{
    return db.scalar("SELECT COUNT(*) FROM pragma_table_info('VKW_DARV_FORMS') WHERE name = ? COLLATE NOCASE",
                     {FormsQuery::yearColumn(year)})
               .toInt() > 0;
}
}

MainWindowModel::MainWindowModel() = default;

int& MainWindowModel::FYIndex()
{
    static int index = 0;
    return index;
}

Database& MainWindowModel::db()
{
    return clsMyAdoUtils::shared()->Conn();
}

int MainWindowModel::positionOf(const Recordset* rs)
{
    if (!rs || rs->RecordCount() == 0)
        return -1;
    if (rs->IsBOF())
        return -2;
    if (rs->IsEOF())
        return -3;
    return rs->AbsolutePosition();
}

void MainWindowModel::yield()
{
    QCoreApplication::processEvents();
}

void MainWindowModel::showWait(const QString& text)
{
    controls.waitText = text;
    if (mainWindowServices().showWaitMsg)
        mainWindowServices().showWaitMsg(text);
}

void MainWindowModel::recoverFromFailure()
{
    mblnLEABathMode = false;
    controls.windowEnabled = true;
    showWait({});
    emit changed();
}

// ---- Frame ----

void MainWindowModel::Form_Load()
{
    clsGlobalParam& g = gGlobal();
    menu.reset();
    controls = MainWindowControls();
    controls.panels[0] = kProductTitle + "  -  Version  " + versionText();
    MenuRules::formLoad(menu, g.LogonUserGroup, g.ReportPeriod);
    mblnLEABathMode = false;
    GParam = clsGlobalParam();
    g.CopyTo(GParam);
    // The main window's part of the form-open routine.
    controls.selectionVisible[2] = controls.selectionVisible[3] = false;
    controls.formsGridEnabled = false;
    controls.selectionEnabled = {false, false, false, false};
    controls.windowEnabled = true;

    const PeriodKind kind = periodAtLoad(g.ReportPeriod, periodSettingText());
    MenuRules::checkPeriod(menu, kind);
    g.PeriodText = periodText(periodChoice(kind).period);
    GParam.PeriodText = g.PeriodText;

    RefreshLEAs();
    RefreshTitle();
    MenuRules::toggleMenu(menu, g.LogonUserGroup);
    emit changed();
}

void MainWindowModel::RefreshTitle()
{
    const clsGlobalParam& g = gGlobal();
    const QString correction = correctedMode() ? QStringLiteral(" Correction") : QString();
    controls.caption = kProductTitle + " MAIN MENU \\ " + g.FiscalYearText + " \\ " + g.PeriodText + correction;
    MenuRules::modeRules(menu, g.ForecastingMode, g.ReconciliationMode, FYIndex(), g.LogonUserGroup);
    if (g.ForecastingMode) {
        if (FYIndex() >= 0 && FYIndex() <= 3)
            controls.panels[3] = QStringLiteral("Forecasting %1-%2").arg(2003 + FYIndex()).arg(2004 + FYIndex());
    } else if (g.ReconciliationMode) {
        controls.panels[3] = QStringLiteral("Reconciliation");
    } else {
        controls.panels[3] = QStringLiteral("Certification");
        programTexts().ModeCaption.clear();
    }
    controls.panels[2] = g.FiscalYearText + "  " + g.PeriodText + correction;
    controls.panels[1] = g.Username;
    emit changed();
}

void MainWindowModel::EnableMouse(bool enable)
{
    controls.windowEnabled = enable;
}

void MainWindowModel::setWindowEnabled(bool enable)
{
    EnableMouse(enable);
    emit changed();
}

void MainWindowModel::ShowPleaseWait()
{
    controls.formsGridEnabled = false;
    controls.selectionEnabled[0] = controls.selectionEnabled[1] = false;
    showWait(kPleaseWait);
    EnableMouse(false);
    RefreshTitle();
    MenuRules::menuUnCheck(menu);
    MenuRules::enableDisableMenu(menu, leaRows() > 0, gGlobal().ReconciliationMode);
}

void MainWindowModel::mnuNew_Logout_Click()
{
    showWait(QStringLiteral("Logging Out..."));
    if (mainWindowServices().timeProcess)
        mainWindowServices().timeProcess();
    showWait({});
    Form_Unload(true);
}

void MainWindowModel::Form_Unload(bool logout)
{
    Database& d = db();
    switch (GParam.LogonUserGroup) {
    case 3: d.execute("UPDATE TKM_LEAS SET SELECTED = 'No' WHERE SCHOOL_DISTRICT_ID = ?", {GParam.DistrictID}); break;
    case 4: d.execute("UPDATE TKM_LEAS SET SELECTED = 'No' WHERE SCHOOL_ID = ?", {GParam.SchoolId}); break;
    case 2: d.execute("UPDATE TKM_LEAS SET SELECTED = 'No' WHERE COUNTY_ID = ?", {GParam.CountyID}); break;
    default: break;
    }
    yield();
    d.execute("UPDATE VKW_DARV_FORMS SET SELECTED = 'No'");
    yield();
    rsDist.reset();
    rsForm.reset();
    emit leaListReplaced();
    emit formsListReplaced();
    emit unloaded(logout);
    if (logout) {
        if (mainWindowServices().showLogon)
            mainWindowServices().showLogon();
        return;
    }
    clsMyAdoUtils::shared()->CloseConn();
    if (mainWindowServices().endProgram)
        mainWindowServices().endProgram();
}

// ---- LEA list ----

void MainWindowModel::RefreshLEAs()
{
    const clsGlobalParam& g = gGlobal();
    const QString caption = MenuRules::refreshLEAs(menu, g.UserGroup, g.LogonUserGroup);
    if (!caption.isEmpty())
        controls.leaListCaption = caption;
    openLEAs();
}

void MainWindowModel::openLEAs()
{
    const SqlQuery q = LeaScope::build(db(), gGlobal(), GParam);
    rsDist = std::make_shared<Recordset>(clsDataAccess::read(db(), q.sql, q.params));
    if (rsDist->RecordCount() > 0)
        rsDist->MoveFirst();
    applyLeaColumns();
    const int rows = rsDist->RecordCount();
    controls.selectionEnabled[2] = controls.selectionEnabled[3] = rows > 0;
    controls.selectionVisible[2] = controls.selectionVisible[3] = rows > 1;
    SelpaRefreshGrid();
    emit leaListReplaced();
    rsDist_MoveComplete();
}

void MainWindowModel::applyLeaColumns()
{
    for (const char* c : {"FISCAL_YEAR", "LOCATION_COUNTY_ID", "lea_type"})
        controls.leaWidths[c] = 0;
    controls.leaWidths["CORRECTED"] = correctedMode() ? 1100 : 0;
}

void MainWindowModel::SelpaRefreshGrid()
{
    QHash<QString, int>& w = controls.leaWidths;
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
        w.remove("SELPA_NAME");
        w.remove("SELPA_COUNTY");
    }
}

void MainWindowModel::moveLEA(int row)
{
    if (!rsDist || row < 0 || row >= rsDist->RecordCount())
        return;
    rsDist->setAbsolutePosition(row + 1);
    rsDist_MoveComplete();
    emit changed();
}

const QHash<QString, QString>& MainWindowModel::leaFormats()
{
    static const QHash<QString, QString> formats{
        {"COUNTY_ID", "00"}, {"SCHOOL_ID", "0000000"}, {"SELPA_COUNTY", "00"}};
    return formats;
}

QString MainWindowModel::leaCell(const QString& column) const
{
    if (!rsDist || rsDist->IsBOF() || rsDist->IsEOF() || !rsDist->hasField(column))
        return {};
    const QVariant v = rsDist->value(column);
    const QString format = leaFormats().value(column.toUpper());
    return format.isEmpty() ? (v.isValid() ? v.toString() : QString()) : RecordsetModel::formatted(v, format);
}

void MainWindowModel::restoreLeaRow()
{
    if (RememberedLEAPosition > 0 && RememberedLEAPosition <= leaRows())
        moveLEA(RememberedLEAPosition - 1);
}

void MainWindowModel::rsDist_MoveComplete()
{
    if (mblnLEABathMode)
        return;
    followLeaSelection();
    if (!rsDist || rsDist->IsEOF() || rsDist->IsBOF())
        return;
    yield();
    yield();
    clsGlobalParam& g = gGlobal();
    const Recordset& r = *rsDist;
    const int group = g.UserGroup;
    if (group == 3 || group == 4 || group == 2 || group == 7 || group == 5) {
        g.CountyID = r.value("County_id").toInt();
        g.DistrictID = r.value("district_id").toInt();
        g.SchoolId = r.value("school_id").toInt();
        const QString type = text(r, "District_type");
        g.DistrictType = group == 3 ? type.left(4) : type;
    }
    Refresh_Forms_By_Category();
    g.DistrictName = text(r, "DISTRICT_NAME");
    g.LocCountyID = r.value("LOCation_COUNTY_ID").toInt();
}

// ---- Forms list ----

void MainWindowModel::refreshForms(const QList<int>& formNos, const QString& category)
{
    const clsGlobalParam& g = gGlobal();
    controls.leaListCaption = FormsQuery::offer(g.LogonUserGroup, g.UserGroup, g.DistrictID).caption;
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
    for (rsForm->MoveFirst(); !rsForm->IsEOF(); rsForm->MoveNext())
        if (rsForm->value("FORM_NAME").toString() == g.formname)
            break;
}

void MainWindowModel::bindFrameworkHooks()
{
    FrameworkHooks& h = frameworkHooks();
    h.setMainEnabled = [this](bool on) { setWindowEnabled(on); };
    h.refreshForms = [this](const QList<int>& forms, const QString& category) { refreshForms(forms, category); };
    h.refreshLEAs = [this] { RefreshLEAs(); };
    h.refreshFormsGrid = [this] { refresh_dgForms(); };
    h.refreshTopAndBottomGrid = [this](bool waitShown) { RefreshTopandBottomGrid(waitShown); };
    h.requeryForms = [this] { Refresh_Forms_By_Category(); };
    h.syncSavedValues = [this] { SyncRS2SavedValues(); };
    h.restoreLeaRow = [this] { restoreLeaRow(); };
    h.leaCell = [this](const QString& column) { return leaCell(column); };
    h.menuChecked = [this](const QString& item) { return menu.checked(item); };
    h.mainParam = [this]() -> clsGlobalParam& { return GParam; };
}

void MainWindowModel::refresh_dgForms()
{
    QHash<QString, int>& w = controls.formWidths;
    w["FORM_DISPLAY_NAME"] = 5000;
    const bool corrected = correctedMode();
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

// ---- Refresh and synchronisation ----

// Set-based over the scope, writing only the marks that change: a state's
// county holds a thousand LEA rows and few corrected forms. ?1 year, ?2 county,
// ?3 period, ?4 district, ?5 school.
void MainWindowModel::recomputeCorrectedMarks()
{
    const clsGlobalParam& g = gGlobal();
    QString scope = QStringLiteral(" WHERE FISCAL_YEAR = ?1 AND COUNTY_ID = ?2");
    QVariantList params{g.ReportYear, g.CountyID, g.ReportPeriod};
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
    Transaction t(db());
    db().execute("UPDATE TKM_LEAS SET PY_LEA_CORRECTED = 'Yes'" + scope +
                     " AND PY_LEA_CORRECTED IS NOT 'Yes' COLLATE BINARY AND (SCHOOL_DISTRICT_ID, SCHOOL_ID) IN"
                     " (SELECT SCHOOL_DISTRICT_ID, SCHOOL_ID FROM LEA_FORMS_STATUS WHERE FISCAL_YEAR = ?1"
                     " AND PERIOD_ID = ?3 AND COUNTY_ID = ?2 AND PY_FORMS_CORRECTED = 'Yes')",
                 params);
    db().execute("UPDATE TKM_LEAS SET PY_LEA_CORRECTED = 'No'" + scope +
                     " AND PY_LEA_CORRECTED IS NOT 'No' COLLATE BINARY AND NOT EXISTS (SELECT 1 FROM LEA_FORMS_STATUS s"
                     " WHERE s.FISCAL_YEAR = ?1 AND s.PERIOD_ID = ?3 AND s.COUNTY_ID = ?2"
                     " AND s.SCHOOL_DISTRICT_ID = TKM_LEAS.SCHOOL_DISTRICT_ID AND s.SCHOOL_ID = TKM_LEAS.SCHOOL_ID"
                     " AND s.PY_FORMS_CORRECTED = 'Yes')",
                 params);
    t.commit();
}

void MainWindowModel::RefreshTopandBottomGrid(bool bNoShowMessage)
{
    if (!bNoShowMessage)
        showWait(kPleaseWait);
    clsGlobalParam& g = gGlobal();
    g.CountyID = GParam.CountyID;
    g.DistrictID = GParam.DistrictID;
    g.SchoolId = GParam.SchoolId;
    recomputeCorrectedMarks();
    yield();
    RefreshLEAs();
    const int group = g.UserGroup;
    if (group == 3 && menu.checked("mnuLEA_SD_Attendance"))
        refreshForms({}, "A");
    else if (group == 3 && menu.checked("mnuLEA_SD_Revenue"))
        refreshForms({}, "R");
    if (group == 4)
        refreshForms({}, "CA");
    if (group == 2 && menu.checked("mnuLEA_COE_Attendance"))
        refreshForms({}, "A");
    else if (group == 2 && menu.checked("mnuLEA_COE_Revenue"))
        refreshForms({}, "R");
    else if (group == 7 && menu.checked("mnuTAX_SD"))
        refreshForms({}, "T");
    else if (group == 5 && menu.checked("mnuSELPA"))
        refreshForms({}, "S");
    if (SavedLEAPosition > 0 && rsDist && !rsDist->IsBOF() && !rsDist->IsEOF() &&
        SavedLEAPosition <= rsDist->RecordCount())
        moveLEA(SavedLEAPosition - 1);
    if (!ExportInProgress)
        showWait({});
    emit changed();
}

bool MainWindowModel::SyncRS2SavedValues()
{
    QString message;
    if (SavedLEAPosition < 0)
        message = QStringLiteral("Select one or more LEA(s) and try again");
    if (SavedFormPosition < 0) {
        if (formRows() == 0) {
            if (!message.isEmpty())
                message += '\r';
            message += QStringLiteral("Select one or more program(s) and try again");
        } else {
            SavedFormPosition = 1;
        }
    }
    if (!message.isEmpty()) {
        prompter().message(message, kProductTitle, Prompter::Icon::Warning, Prompter::Buttons::Ok);
        return false;
    }
    try {
        if (!rsForm || !rsDist)
            return false;
        rsForm->setAbsolutePosition(SavedFormPosition);
        rsDist->setAbsolutePosition(SavedLEAPosition);
        rsDist_MoveComplete();
    } catch (const DbError&) {
        return false;
    }
    emit changed();
    return true;
}

// ---- Selection ----

void MainWindowModel::dgLEA_MouseDown(int row, int column)
{
    if (row >= 0)
        dgLEARowValue = row;
    dgLEAColValue = column;
}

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
    if (dgLEAColValue > 0)
        return;
    showWait(kPleaseWait);
    if (rsDist->AbsolutePosition() != dgLEARowValue + 1)
        moveLEA(dgLEARowValue);
    if (!rsDist->IsEOF()) {
        // The row selector selects the row; the first column toggles it.
        const QVariant v = rsDist->value("SELECTED");
        const bool isYes = v.isValid() && v.toString() == "Yes";
        const bool select = dgLEAColValue == -1 || !isYes;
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
    g.SchoolName = g.SchoolId == 0 ? QString() : text(*rsDist, "school_name");
}

// The changed rows are written by one statement and the grid takes the new
// values only after the commit: a refused write leaves the grid, its current
// row and the window as they were, and the error goes to the caller.
void MainWindowModel::cmdSelection_Click(int index)
{
    const bool forms = index < 2;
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
    emit forms ? formsListReplaced() : leaListReplaced();
    emit changed();
}

void MainWindowModel::writeSelection(bool forms, const QString& value)
{
    const std::shared_ptr<Recordset> rs = forms ? rsForm : rsDist;
    if (!rs || rs->RecordCount() == 0)
        return;
    const int kept = rs->AbsolutePosition();
    if (!forms)
        mblnLEABathMode = true;
    const SelectionChange change = selectionChange(*rs, forms, value);
    if (kept > 0)
        rs->setAbsolutePosition(kept);
    if (!change.positions.empty()) {
        Transaction t(db());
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
    if (!forms) {
        if (kept > 1)
            rs->setAbsolutePosition(kept);
        applyLeaColumns();
    }
}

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
        if (!v.isValid() || v.toString().toUpper() == upper)
            continue;
        change.positions.push_back(position);
        QJsonArray key;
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

// ---- LEA views ----

void MainWindowModel::switchView(int userGroup, const char* item, bool hideNeverOffered)
{
    showWait(kPleaseWait);
    yield();
    yield();
    gGlobal().UserGroup = userGroup;
    ShowPleaseWait();
    menu.check(item);
    RefreshTopandBottomGrid(false);
    EnableMouse(true);
    showWait({});
    if (leaRows() > 0)
        moveLEA(0);
    if (leaRows() > 0 && formRows() > 0)
        rsForm->MoveFirst();
    MenuRules::enableDisableMenu(menu, leaRows() > 0, gGlobal().ReconciliationMode);
    RefreshTitle();
    if (hideNeverOffered)
        MenuRules::hideNeverOffered(menu);
    emit changed();
}

void MainWindowModel::switchTaxOrSelpa(int userGroup, const char* item)
{
    if (menu.checked("mnu_PY_P2")) {
        prompter().inform(QStringLiteral("Corrections not applicable for this Period"), kProductTitle);
        return;
    }
    switchView(userGroup, item, false);
}

void MainWindowModel::mnuLEA_COE_Attendance_Click()
{
    if (gGlobal().LogonUserGroup == 2)
        switchView(2, "mnuLEA_COE_Attendance", false);
}

void MainWindowModel::mnuLEA_COE_Revenue_Click()
{
    if (gGlobal().LogonUserGroup == 2)
        switchView(2, "mnuLEA_COE_Revenue", false);
}

void MainWindowModel::mnuLEA_SD_Attendance_Click()
{
    const int g = gGlobal().LogonUserGroup;
    if (g != 4 && g != 5 && g != 7)
        switchView(3, "mnuLEA_SD_Attendance", true);
}

void MainWindowModel::mnuLEA_SD_Revenue_Click()
{
    const int g = gGlobal().LogonUserGroup;
    if (g != 4 && g != 5 && g != 7)
        switchView(3, "mnuLEA_SD_Revenue", false);
}

void MainWindowModel::mnuLEA_Charter_Attendance_Click()
{
    const int g = gGlobal().LogonUserGroup;
    if (g != 5 && g != 7)
        switchView(4, "mnuLEA_Charter_Attendance", true);
}

void MainWindowModel::mnuSelpa_Click()
{
    if (gGlobal().LogonUserGroup == 5)
        switchTaxOrSelpa(5, "mnuSELPA");
}

void MainWindowModel::mnuTAX_SD_Click()
{
    const int g = gGlobal().LogonUserGroup;
    if (g == 2 || g == 7)
        switchTaxOrSelpa(7, "mnuTAX_SD");
}

// ---- Period ----

void MainWindowModel::choosePeriod(PeriodKind kind)
{
    const bool corrected = kind == PeriodKind::CorrectedP2 || kind == PeriodKind::CorrectedAnnual;
    if (kind == PeriodKind::CorrectedP2 && (menu.checked("mnuSELPA") || menu.checked("mnuTAX_SD"))) {
        prompter().inform(QStringLiteral("Corrections not applicable for this Period"), kProductTitle);
        return;
    }
    const PeriodChoice& choice = periodChoice(kind);
    clsGlobalParam& g = gGlobal();
    controls.windowEnabled = false;
    showWait(kPleaseWait);
    periodSettingText() = QString::fromLatin1(choice.setting);
    MenuRules::checkPeriod(menu, kind);
    g.ReportPeriod = GParam.ReportPeriod = choice.period;
    g.PeriodText = GParam.PeriodText = periodText(choice.period);
    if (!menu.checked("mnuTAX_SD"))
        Refresh_Forms_By_Category();
    RefreshTitle();
    SavedLEAPosition = positionOf(rsDist.get());
    RefreshTopandBottomGrid(false);
    SaveSettings();
    if (!corrected)
        MenuRules::costPoolItems(menu, g.LogonUserGroup, g.ReportPeriod);
    showWait({});
    controls.windowEnabled = true;
    if (appHooks().componentStatus)
        appHooks().componentStatus(g.ReportYear, g.ReportPeriod);
    else
        ComponentStatus(g.ReportYear, g.ReportPeriod);
    MenuRules::hideNeverOffered(menu);
    emit changed();
}

// ---- Selected LEAs and programs ----

bool MainWindowModel::ValidateSelection(bool checkLEAs, bool checkPrograms)
{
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
    if (checkLEAs && !leaFound && checkPrograms && programFound && (blankReports || blankCert)) {
        mintBlankNoLEA = 1;
        return true;
    }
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
    if (rows.empty())
        rows.push_back({QString()});
    return rows;
}
