#pragma once

#include "app/clsGlobalParam.h"
#include "screens/csp/AverageSizeSearch.h"
#include "screens/csp/ClassSizeRules.h"
#include "screens/csp/ClassSizeStore.h"
#include "screens/csp/ExcludedSchools.h"

#include <QDialog>
#include <memory>

struct ClassSizeWidgets;
class NumericBox;
class QPushButton;

// The class size penalty screen (form 24): kindergarten and grades 1-3 class
// sizes by period length, the grades 4-8 totals and the excluded necessary
// small schools on one tab control of three tabs, each with its strip of
// buttons. Save, the close question and help follow the current tab's
// caption. The rules live in ClassSizeRules, ClassSizeStore, ExcludedSchools
// and AverageSizeSearch; the window binds and forwards.
class frmBRL_SD_CSP_NEW : public QDialog {
    Q_OBJECT
public:
    explicit frmBRL_SD_CSP_NEW(QWidget* parent = nullptr);
    ~frmBRL_SD_CSP_NEW() override;

    const clsGlobalParam& param() const { return GParam; }
    bool dataChanged() const { return DataChanged; }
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
    QString currentCaption() const;
    ClassSizeRules::GradeChoice gradeChoice() const;
    bool periodChosen() const;
    bool lessThanFull() const;
    QChar gradeCode() const;
    int fullPeriod() const;

    bool ApplyGradeSpan();
    void FillGradeAndPeriodLists();
    void ClearK3Fields();
    void SSTabGrade_Click();
    void cboGrade_Click();
    void cboFullPeriod_Click();

    // show: the row to show, found by its key, in place of the position.
    void LoadGradeRows(bool moveToLast, int position, const std::optional<ClassRow>& show = std::nullopt);
    ClassRow entry() const;
    void showK3Rows();
    void ShowCurrentRow();
    void ShowRecordPosition();
    void EnableMoveButtons(bool enabled);
    void EnableFind(bool enabled);
    void EnterEditModeK3();
    void EnterEditMode4to8();
    void move(int to);
    void cmdFIND_Click();
    void setFractionBox(bool open);
    void setEditMenus(bool enabled);
    void setSelector(bool enabled);

    void cmdAddNew_Click();
    bool ValidateK3Fields();
    void cmdSave_Click();
    void cmdCancel_Click();
    void cmdDelete_Click();
    void cmdSave2_Click();
    void cmdCancel2_Click();
    void cmdDelete2_Click();
    bool AskSaveK3();
    // Asks before a delete; true with the answer yes. withSchools: the
    // excluded schools go too. False also when the test could not run.
    bool confirmDelete(bool& withSchools);

    void LoadSmallSchools();
    void schoolsMoved();
    bool SaveSmallSchools();
    void cmdSave3_Click();

    void markEdited(NumericBox* box);
    bool keyTyped(NumericBox* box, int key);
    void enterMove(NumericBox* box);
    bool closeRequest();
    void Form_Unload();
    void mnuFile_Save_Click();
    void mnuFile_Print_Click();
    void mnuHelp_Help_Click();
    void cmdCombo_Click();
    void cmdtabcomb_Click();
    void cmdTab_Click();
    void focusFirstInput();
    void inform(const QString& text);
    // Runs a handler with the window's error box.
    template <typename F> bool guarded(const char* handler, F&& f);

    clsGlobalParam GParam;
    std::unique_ptr<ClassSizeWidgets> ui;
    std::unique_ptr<ClassSizeStore> store_;
    std::unique_ptr<ExcludedSchools> schools_;
    AverageSizeSearch search_;
    std::vector<ClassRow> rows_;
    int current_ = -1; // 0-based row shown
    bool DataChanged = false;
    bool SavedK3 = false;
    bool Invalid4to8 = false;
    bool AddingNew = false;
    int LastKey = 0;
    int SavedGradeIndex = 0;
    int SavedPeriodIndex = 0;
    int AddNewPosition = 0;
    bool closed_ = false;
};
