#pragma once

#include "mainwindow/FormsList.h"
#include "mainwindow/LeaList.h"
#include "mainwindow/LeaSelection.h"
#include "mainwindow/LeaViews.h"
#include "mainwindow/MainWindowFrame.h"

// The main window's rules without the window. frmMain binds its widgets to
// this state and forwards its events here. The shared state (parameter copy,
// menus, controls, title, wait text, signals) is the frame this model is;
// each job is a part that owns its state:
// FormsList (the forms list of the LEA in work), LeaList (the LEA list, the
// LEA in work and the refresh of both lists), LeaSelection (selection and its
// checks) and LeaViews (the LEA menu's views and the period). A part reaches
// the others it needs only through the references it is built with; this
// file keeps start, logout and the recovery after a failure.
class MainWindowModel : public MainWindowFrame {
    Q_OBJECT
public:
    MainWindowModel();

    FormsList forms;
    LeaList leas;
    LeaSelection selection;
    LeaViews views;

    void Form_Load();
    void mnuNew_Logout_Click();
    // The window's end: resets the selections; a logout shows the logon again.
    void Form_Unload(bool logout);
    // After a handler failed part-way: the window usable again and no wait shown.
    void recoverFromFailure();

    // Sets what the framework asks of the main window to this model.
    void bindFrameworkHooks();

signals:
    void unloaded(bool logout);
};
