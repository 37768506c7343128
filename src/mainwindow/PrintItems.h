#pragma once

#include <QString>

class MainWindowModel;

// The File > Print items that have no report of their own: the revenue-limit
// items and the SELPA estimates. Each tests for an installed printer first
// and carries its check mark only while its handler runs.
class PrintItems {
public:
    explicit PrintItems(MainWindowModel& m) : m_(m) {}

    // Whether the item is one of these.
    static bool handles(const QString& item);
    void click(const QString& item);

    // False, after the printer message, when no printer is installed.
    static bool printerInstalled();

private:
    MainWindowModel& m_;
};
