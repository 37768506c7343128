#pragma once

#include "mainwindow/MainWindowFrame.h"

#include <QStringList>
#include <memory>
#include <vector>

// The main window's rules without the window: the LEA list and the forms list
// of the LEA in work with their queries, the current LEA, selection, the LEA
// views, the menu rules, the period and the title. frmMain binds its widgets
// to this state and forwards its events here.
// The state all jobs share is the frame (MainWindowFrame) this model is.
// One file a job: MainWindowModel.cpp (start, logout, wait),
// MainWindowLeaList.cpp, MainWindowFormsList.cpp, MainWindowSelection.cpp
// and MainWindowLeaViews.cpp (the LEA menu's views and the period).
class MainWindowModel : public MainWindowFrame {
    Q_OBJECT
public:
    MainWindowModel();

    std::shared_ptr<Recordset> rsDist;
    std::shared_ptr<Recordset> rsForm;
    bool mblnLEABathMode = false;
    int dgLEARowValue = 0, dgLEAColValue = 0;
    int dgFormsRowValue = 0, dgFormsColValue = 0;
    // 1-based positions saved before long commands; negative: no current row.
    int SavedLEAPosition = 0, SavedFormPosition = 0;
    // The LEA row current when an entry screen opened; restoreLeaRow goes back to it.
    int RememberedLEAPosition = 0;
    bool ExportInProgress = false;

    // Selection readers' results.
    std::vector<QStringList> mstrSelectedLEAs;     // rows of columns
    std::vector<QStringList> mstrSelectedPrograms; // rows of columns
    int mintLEACount = 0, mintProgramCount = 0, mintBlankNoLEA = 0;

    // Frame
    void Form_Load();
    void mnuNew_Logout_Click();
    // The window's end: resets the selections; a logout shows the logon again.
    void Form_Unload(bool logout);
    void ShowPleaseWait();
    // After a handler failed part-way: the window usable again and no wait shown.
    void recoverFromFailure();

    // LEA list
    void RefreshLEAs();
    void SelpaRefreshGrid();
    // Makes a row of the LEA list current (0-based); the LEA in work follows.
    void moveLEA(int row);
    void rsDist_MoveComplete();
    int leaRows() const { return rsDist ? rsDist->RecordCount() : 0; }
    // A cell of the LEA list's current row as the grid shows it (column name
    // in any case); empty text without a current row or such a column.
    QString leaCell(const QString& column) const;
    // The number formats of the LEA grid's columns, by column name.
    static const QHash<QString, QString>& leaFormats();
    // Makes the remembered LEA row current again when the list still has it.
    void restoreLeaRow();

    // Forms list
    void refreshForms(const QList<int>& formNos = {}, const QString& category = {});
    void refresh_dgForms();
    void Refresh_Forms_By_Category();
    void dgForms_MouseDown(int row, int column);
    int formRows() const { return rsForm ? rsForm->RecordCount() : 0; }

    // Sets what the framework asks of the main window to this model.
    void bindFrameworkHooks();

    // Refresh and synchronisation
    void RefreshTopandBottomGrid(bool bNoShowMessage);
    bool SyncRS2SavedValues();
    void DisconnectTopandBottomGrid() {}
    void ConnectTopandBottomGrid() {}

    // Selection (row: 0-based display row, -1 none; column: -1 row selector)
    void dgLEA_MouseDown(int row, int column);
    // The row selector selects the pressed row, the first column toggles it.
    void dgLEA_Click();
    void cmdSelection_Click(int index);
    // The entry screens serve the LEA in work only while its row is selected.
    bool entryScreensActive() const;

    // LEA views
    void mnuLEA_COE_Attendance_Click();
    void mnuLEA_COE_Revenue_Click();
    void mnuLEA_SD_Attendance_Click();
    void mnuLEA_SD_Revenue_Click();
    void mnuLEA_Charter_Attendance_Click();
    void mnuSelpa_Click();
    void mnuTAX_SD_Click();

    // Period
    void choosePeriod(PeriodKind kind);

    // Selected LEAs and programs
    bool ValidateSelection(bool checkLEAs, bool checkPrograms);
    std::vector<QStringList> GetSelected();
    std::vector<QStringList> GetSelectedProgram();

signals:
    void unloaded(bool logout);

private:
    void openLEAs();
    void applyLeaColumns();
    void switchView(int userGroup, const char* item, bool hideNeverOffered);
    void switchTaxOrSelpa(int userGroup, const char* item);
    void recomputeCorrectedMarks();
    void writeLeaSelected(const QString& value);
    // What a click that selects the row does beyond writing SELECTED.
    void activateLea();
    // The forms grid, its selection buttons and the LEA's school follow SELECTED of the LEA in work.
    void followLeaSelection();
    void writeSelection(bool forms, const QString& value);
    // The rows of a grid whose SELECTED a Select All or Deselect All changes:
    // their 1-based positions and their keys as a JSON array for one statement.
    struct SelectionChange {
        std::vector<int> positions;
        QString keys;
    };
    static SelectionChange selectionChange(Recordset& rs, bool forms, const QString& value);
};
