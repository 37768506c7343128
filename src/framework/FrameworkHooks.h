#pragma once

#include <QList>
#include <QString>
#include <functional>

class clsGlobalParam;

// Windows of later folders that the framework opens, and what it asks of the
// main window; set once by main() (and by tests). An unset hook does nothing.
struct FrameworkHooks {
    // The correction-reason window, shown modally.
    std::function<void()> showCorrectionReason;
    // The note window for the object's form, shown modally.
    std::function<void(clsGlobalParam&)> showFormNote;

    // The main window.
    std::function<void(bool)> setMainEnabled;
    // Reloads the forms grid: for the form numbers when given, else the category.
    std::function<void(const QList<int>& formNumbers, const QString& category)> refreshForms;
    std::function<void()> refreshLEAs;
    std::function<void()> refreshFormsGrid;
    // Re-reads the forms grid's recordset.
    std::function<void()> requeryForms;
    // Puts the saved grid positions back on the grids' recordsets.
    std::function<void()> syncSavedValues;
    // Re-reads both grids; waitShown: no "Please wait..." of its own.
    std::function<void(bool waitShown)> refreshTopAndBottomGrid;
    // Puts the LEA grid back on the LEA in work.
    std::function<void()> restoreLeaRow;
    // A cell of the LEA grid's current row, as text ("school_id", "district_name" ...).
    std::function<QString(const QString& column)> leaCell;
    // Whether a menu item of the main window carries its check mark.
    std::function<bool(const QString& menuName)> menuChecked;
    // The main window's own parameter object, which its tool windows work on.
    std::function<clsGlobalParam&()> mainParam;
};

FrameworkHooks& frameworkHooks();
