#pragma once

#include <QMainWindow>

// The main window: the LEAs the user may report for and their forms.
class frmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);
    // Shows the one shared instance modelessly, creating it on first use.
    static void showShared();
};
