#pragma once

#include <QString>
#include <QStringList>

// What the batch window shows: its list, labels, bar, buttons, tax boxes and height.
struct BatchControls {
    QStringList types;
    int typeIndex = -1;
    QString lblBatchName;
    QString lblStatus;
    QString lblPercent;
    int barTwips = 0;
    bool barVisible = true;
    bool cmdStart = true;
    bool cmdAbort = false;
    bool cmdClose = true;
    bool cmdDelete = true;
    bool cmdTax = false;
    bool Frame1 = true;
    bool Frame2 = false;
    bool cboBatch = true;
    bool windowEnabled = true;
    bool txtMiscEnabled = true;
    double txtLocRev = 0;
    double txtMisc = 0;
    int heightTwips = 3075;
};
