#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// The text-file import window: the user picks a comma-separated data file in
// the Import folder; it is checked as a whole and then merged, and the
// import log is shown.
class frmImportAscii : public QDialog {
    Q_OBJECT
public:
    explicit frmImportAscii(QWidget* parent = nullptr);

    void cmdAction_Click();
    QString fileText() const;

    // Opens the window modally.
    static void showModal();

private:
    QLabel* Label1 = nullptr;
    QLineEdit* txtFile = nullptr;
    QPushButton* cmdAction = nullptr;
    QPushButton* cmdClose = nullptr;
};
