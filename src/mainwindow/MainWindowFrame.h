#pragma once

#include "app/clsGlobalParam.h"
#include "data/Recordset.h"
#include "mainwindow/MenuRules.h"
#include "mainwindow/MenuState.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <array>

class Database;

// The state of the main window's controls that its rules set.
struct MainWindowControls {
    QString caption;
    std::array<QString, 4> panels; // status bar panels 1 to 4
    QString leaListCaption = QStringLiteral("LEA List");
    bool windowEnabled = true;
    bool formsGridEnabled = true;
    std::array<bool, 4> selectionEnabled{true, true, true, true};
    std::array<bool, 4> selectionVisible{true, true, true, true};
    QHash<QString, int> leaWidths;  // column -> width in twips (0 hides)
    QHash<QString, int> formWidths; // column -> width in twips (0 hides)
    QString waitText;               // the wait window's text; empty when down
};

// What every part of the main window's model shares: the window's copy of the
// global parameter object, the menus, the controls with the title and the
// wait text, and the signals by which the window shows them anew.
class MainWindowFrame : public QObject {
    Q_OBJECT
public:
    // The window's own copy of the global parameter object.
    clsGlobalParam GParam;
    MenuState menu;
    MainWindowControls controls;

    // The forecasting year chosen last; lives as long as the program.
    static int& FYIndex();

    void RefreshTitle();
    void EnableMouse(bool enable);
    // Enables or disables the whole window and shows it at once.
    void setWindowEnabled(bool enable);
    void showWait(const QString& text);

    Database& db();
    // The position of a recordset's current row as saved: negative without one.
    static int positionOf(const Recordset* rs);
    bool correctedMode() const { return MenuRules::correctedMode(menu); }
    void yield();

signals:
    // The rules changed controls, menus or lists; the window shows them anew.
    void changed();
    void leaListReplaced();
    void formsListReplaced();
};
