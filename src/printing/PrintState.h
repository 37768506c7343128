#pragma once

#include <QString>
#include <functional>

// Program-wide values of the printing: the batch-print flag and its log, the
// county charter block-grant print choice, and what the main window tells the
// report footers (its mode text and the prior-year corrected check marks).
struct PrintState {
    bool MultiPrintMode = false;
    QString PrintStatusText;
    int PrintChoice = 999;
    bool PrintFromEntryScreen = false;

    // Set by the main window; empty mode text and no corrections until then.
    std::function<QString()> modeText;
    std::function<bool()> correctionsMarked;
    // Shows the county charter block-grant print choice and returns it
    // (1 block grant, 2 ADA allocation, 999 closed without a choice).
    std::function<int(bool withClose)> chooseCharterBlockGrantReport;

    QString ModeText() const { return modeText ? modeText() : QString(); }
    bool CorrectionsMarked() const { return correctionsMarked && correctionsMarked(); }
};

PrintState& printState();
