#pragma once

#include "app/clsGlobalParam.h"
#include "screens/csp/ClassSizeStore.h"
#include "screens/csp/ExcludedSchools.h"

#include <QDialog>
#include <memory>

class ClassSizeK3Tab;
class ClassSizeSchoolsTab;
class ClassSizeTab;
class ClassSizeTotalsTab;
struct ClassSizeWidgets;

// The class size penalty screen (form 24): kindergarten and grades 1-3 class
// sizes by period length, the grades 4-8 totals and the excluded necessary
// small schools on one tab control of three tabs, each with its strip of
// buttons (ClassSizeK3Tab, ClassSizeTotalsTab, ClassSizeSchoolsTab). The
// window holds what they share: the menus, the tab selector, File > Save,
// help and the close question by the current tab, and the status row at closing.
class frmBRL_SD_CSP_NEW : public QDialog {
    Q_OBJECT
public:
    explicit frmBRL_SD_CSP_NEW(QWidget* parent = nullptr);
    ~frmBRL_SD_CSP_NEW() override;

    const clsGlobalParam& param() const { return GParam; }
    bool dataChanged() const;
    // The close request: asks about unsaved data by the current tab; closes
    // and brings the form's status row up to date unless it is kept open.
    void reject() override;

    void EnableTabs();
    void DisableTabOptions();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void wire();
    void Form_Load();
    ClassSizeTab* currentTab() const;
    // An edit started or ended on a tab.
    void editing(bool on);
    void setEditMenus(bool enabled);
    void setSelector(bool enabled);
    void SSTabGrade_Click();
    void mnuFile_Print_Click();
    void cmdCombo_Click();
    void cmdtabcomb_Click();
    void cmdTab_Click();
    void focusFirstInput();
    bool closeRequest();
    void Form_Unload();

    clsGlobalParam GParam;
    std::unique_ptr<ClassSizeWidgets> ui;
    std::unique_ptr<ClassSizeStore> store_;
    std::unique_ptr<ExcludedSchools> schools_;
    ClassSizeK3Tab* k3_ = nullptr;
    ClassSizeTotalsTab* totals_ = nullptr;
    ClassSizeSchoolsTab* schoolsTab_ = nullptr;
    // In the order of the tabs; empty when the window could not load.
    std::vector<ClassSizeTab*> tabs_;
    bool closed_ = false;
};
