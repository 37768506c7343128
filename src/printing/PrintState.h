#pragma once

#include <QString>
#include <functional>
#include <map>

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

    // The prints of the programs that print by district rather than through
    // their entry-form report (the small-school, county charter revenue-limit
    // and infant-funding programs), by form number, as their screens provide
    // them; each appends its result to PrintStatusText.
    std::map<int, std::function<void(int districtId)>> districtPrints;

    QString ModeText() const { return modeText ? modeText() : QString(); }
    bool CorrectionsMarked() const { return correctionsMarked && correctionsMarked(); }
};

PrintState& printState();
