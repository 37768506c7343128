#pragma once

#include <QDialog>

class QLabel;
class QPrinter;
class QTextDocument;
class QPlainTextEdit;
class QPushButton;
class clsGlobalParam;

// The status log of a finished run, which the user can save as a text file or print.
class frmStatus : public QDialog {
    Q_OBJECT
public:
    explicit frmStatus(QWidget* parent = nullptr);

    void setLogText(const QString& text);
    QString logText() const;

    void cmdSave_Click();
    void cmdPrint_Click();

    // "Status  \ <fiscal year> \ <period> \ <county>", then the district (group 3)
    // or the district and school (group 4). Without a logged-on user the LEA
    // part stays empty, as before the first logon.
    static QString caption(const clsGlobalParam& gp, bool loggedOn = true);

private:
    void printToFile(QTextDocument& doc, const QPrinter& printer);
    bool writeFile(const QString& path) const;

    QLabel* Label2 = nullptr;
    QPlainTextEdit* txtStatus = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdClose = nullptr;
};

// Shows the whole log text in a new modal status window.
void TransferStatus(const QString& text);
