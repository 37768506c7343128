#pragma once

#include "exchange/ExportTree.h"

#include <QDateTime>
#include <QList>
#include <functional>
#include <vector>

class clsGlobalParam;

// What the export window hands to the export run: the choice and its flags.
struct ExportRequest {
    QList<int> formNos;
    bool selpa = false;
    bool notAll = false;
    bool pyMode = false;      // a prior-year corrected period is chosen
    int programType = 0;      // 2 tax, 4 revenue limits, 3 attendance, 0 otherwise
    std::vector<SelectedLea> leas;
    // The program tree's shared-program rule (form number, LEA type).
    std::function<bool(int, int)> invalidSharedProgram;
};

// Everything else the run reads: the LEA in work (the window's parameter
// object), the logged-on user (the global one), and where the files go.
struct ExportContext {
    const clsGlobalParam& gp;
    const clsGlobalParam& global;
    bool correctionsMarked = false; // the corrected P-2 or Annual menu item is checked
    QString registeredFile;
    QString exportFolder;           // with a closing separator
    QString password;
    QDateTime runTime;
};

// A selected program, as the run reads it from the forms catalogue.
struct ExportProgram {
    QString displayName;
    int formNo = 0;
    QString formName;
    int programType = 0;
};

// One exported pair of form and LEA.
struct ExportedPair {
    int formNo = 0;
    int countyId = 0;
    int districtId = 0;
    int schoolId = 0;
};
