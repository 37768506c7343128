#pragma once

#include <QString>

// Program-wide texts shared by the logon window, the contact window and the main window.
struct ProgramTexts {
    // "New User", "Edit" or "ImportContact": the mode the contact window opens in.
    QString ContactWindowMode;
    // The contact just added; the next logon window selects it.
    QString NewContactName;
    // The caption of the window being opened, read by OnFormOpen.
    QString CurrentFormCaption;
    // "Reconciliation Mode", "Forecasting Mode 2003 - 04", ... or empty.
    QString ModeCaption;
};

ProgramTexts& programTexts();
