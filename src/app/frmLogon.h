#pragma once

#include "data/Recordset.h"

#include <QDialog>
#include <functional>

class DataCombo;
class QLabel;
class QPushButton;

// The logon window: the user logs on by picking their contact, adds a new
// contact, updates reference tables (Get Latest) or leaves the program.
class frmLogon : public QDialog {
    Q_OBJECT
public:
    explicit frmLogon(QWidget* parent = nullptr);

    // Shows a new logon window modelessly; it deletes itself when closed.
    static void showModeless();
    // Opens the Get Latest window modally; set by main.
    static std::function<void()>& getLatestWindow();

    void cmdLogon_Click();
    void cmdNewUser_Click();
    void cmdGetLatest_Click();
    void cmdExit_Click();

    const Recordset& contactList() const;

private:
    void build();
    void Form_Load();

    QWidget* Picture3 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* lblFiscalYear = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label2 = nullptr;
    DataCombo* dcmUser = nullptr;
    QPushButton* cmdLogon = nullptr;
    QPushButton* cmdNewUser = nullptr;
    QPushButton* cmdGetLatest = nullptr;
    QPushButton* cmdExit = nullptr;
};

// Closes every window, closes the shared connection and ends the program with exit code 0.
void EndProgram();
