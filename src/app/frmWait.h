#pragma once

#include <QDialog>

class QLabel;

// The wait window shown while a long step runs.
class frmWait : public QDialog {
    Q_OBJECT
public:
    explicit frmWait(QWidget* parent = nullptr);
    void setMessage(const QString& text);
    QString message() const;
    // The one shared window, or null while none is shown.
    static frmWait* shown();

private:
    QLabel* lblMsg = nullptr;
};

// A text shows the wait window with it and the hourglass; an empty text
// hides the window and restores the default pointer.
void ShowWaitMsg(const QString& text);
