#pragma once

#include "data/Recordset.h"

#include <QString>
#include <QStringList>
#include <vector>

class FormsList;
class LeaList;
class MainWindowFrame;

// The selection of LEAs and programs: the clicks and buttons that write
// SELECTED, and the readers and checks of what is selected.
class LeaSelection {
public:
    LeaSelection(MainWindowFrame& frame, LeaList& leas, FormsList& forms);

    int dgLEARowValue = 0, dgLEAColValue = 0;

    // Selection readers' results.
    std::vector<QStringList> mstrSelectedLEAs;     // rows of columns
    std::vector<QStringList> mstrSelectedPrograms; // rows of columns
    int mintLEACount = 0, mintProgramCount = 0, mintBlankNoLEA = 0;

    // Selection (row: 0-based display row, -1 none; column: -1 row selector)
    void dgLEA_MouseDown(int row, int column);
    // The row selector selects the pressed row, the first column toggles it.
    void dgLEA_Click();
    void cmdSelection_Click(int index);

    // Selected LEAs and programs
    bool ValidateSelection(bool checkLEAs, bool checkPrograms);
    std::vector<QStringList> GetSelected();
    std::vector<QStringList> GetSelectedProgram();

private:
    void writeLeaSelected(const QString& value);
    // What a click that selects the row does beyond writing SELECTED.
    void activateLea();
    void writeSelection(bool forms, const QString& value);
    // The rows of a grid whose SELECTED a Select All or Deselect All changes:
    // their 1-based positions and their keys as a JSON array for one statement.
    struct SelectionChange {
        std::vector<int> positions;
        QString keys;
    };
    static SelectionChange selectionChange(Recordset& rs, bool forms, const QString& value);

    MainWindowFrame& frame_;
    LeaList& leas_;
    FormsList& forms_;
};
