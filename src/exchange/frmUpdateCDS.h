#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// Get Latest: the user picks a reference update file; the reference tables
// are brought up to date from it and the status report is shown.
class frmUpdateCDS : public QDialog {
    Q_OBJECT
public:
    explicit frmUpdateCDS(QWidget* parent = nullptr);

    // 0 runs the update, 2 closes the window; other indexes do nothing.
    void cmdAction_Click(int index);

    static void showModal();

private:
    void runUpdate();

    QLineEdit* txtFile = nullptr;
    QPushButton* cmdAction[3] = {};
};
