#pragma once

#include <QString>

class QWidget;

// What the shell's windows touch of the main window, found by its object
// names: the window "frmMain" and the label "StBarMainPanel2" of its status bar.
class MainWindowAccess {
public:
    // The main window, or null while it is not open.
    static QWidget* window();
    // True while the main window is shown, that is while a user is logged on.
    static bool shown();
    static void setEnabled(bool enabled);
    // Shows the user's name in panel 2 of the status bar.
    static void showUserName(const QString& name);
};
