#pragma once

#include "data/Recordset.h"

#include <QHash>
#include <QString>
#include <memory>

class FormsList;
class MainWindowFrame;

// The LEA list with its query and columns, the LEA in work that follows its
// current row, and the refresh of both lists after long commands.
class LeaList {
public:
    LeaList(MainWindowFrame& frame, FormsList& forms);

    std::shared_ptr<Recordset> rsDist;
    // Set while a command walks the list: moving then changes no LEA in work.
    bool mblnLEABathMode = false;
    // 1-based position saved before long commands; negative: no current row.
    int SavedLEAPosition = 0;
    // The LEA row current when an entry screen opened; restoreLeaRow goes back to it.
    int RememberedLEAPosition = 0;
    bool ExportInProgress = false;

    void RefreshLEAs();
    void SelpaRefreshGrid();
    void applyLeaColumns();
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

    // The entry screens serve the LEA in work only while its row is selected.
    bool entryScreensActive() const;
    // The forms grid, its selection buttons and the LEA's school follow SELECTED of the LEA in work.
    void followLeaSelection();

    // Refresh and synchronisation
    void RefreshTopandBottomGrid(bool bNoShowMessage);
    bool SyncRS2SavedValues();
    void DisconnectTopandBottomGrid() {}
    void ConnectTopandBottomGrid() {}

private:
    void openLEAs();
    void recomputeCorrectedMarks();

    MainWindowFrame& frame_;
    FormsList& forms_;
};
