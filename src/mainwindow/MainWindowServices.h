#pragma once

#include <QHash>
#include <QString>
#include <functional>

class clsGlobalParam;
class MainWindowModel;

// The contact shown read-only by Contact Information.
struct ContactValues {
    QString ContactName, UserGroup, County, SDist, School, Phone, Fax, Email;
};

// What the main window reaches of the shell and of the tool windows. main()
// sets what exists; a tool that is not set tells the user it is not
// available and changes nothing. Tests set their own.
struct MainWindowServices {
    std::function<void(const QString&)> showWaitMsg; // empty text takes it down
    std::function<void()> timeProcess;              // the one-second pause
    std::function<void()> initializeFormsStatus;    // creates missing status rows
    std::function<int()> printerCount;             // unset: the installed printers
    std::function<void()> showLogon;                // after a logout
    std::function<void()> endProgram;               // after Exit

    // Tool windows, shown modal; those that take the window's parameter
    // object work on it.
    std::function<void(clsGlobalParam&)> importCertified;
    std::function<void(clsGlobalParam&)> exportCertified;
    std::function<void(clsGlobalParam&)> fundingModel;
    std::function<void(clsGlobalParam&)> leaSelpaParams;
    // The report window of a revenue-limit print item, by the item's name.
    std::function<void(const QString& item, clsGlobalParam&)> revenueLimitReport;
    std::function<void()> importAscii;
    std::function<void()> upload;
    std::function<void()> batch;
    std::function<void()> ab602;
    std::function<void()> about;
    std::function<void()> help;
    std::function<void()> printerSetup;
    // Returns true when the window was closed by its Cancel button.
    std::function<bool()> reconciliation;
    // The user window: editing the user's own record, or showing a contact.
    std::function<void()> editUser;
    std::function<void(const ContactValues&)> showContact;

    // Commands of other subsystems on the main window's menus, by item name
    // (the print, certification, summary and text-export commands).
    QHash<QString, std::function<void(MainWindowModel&)>> commands;
};

MainWindowServices& mainWindowServices();
// Tells the user that a tool comes with a later version; nothing changes.
void toolNotAvailable(const QString& caption);
