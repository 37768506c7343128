#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// A yes/no question that can also be answered for all the cases that follow.
class frmMessageBox : public QDialog {
    Q_OBJECT
public:
    enum Code { Yes = 6, No = 7, YesToAll = 1, NoToAll = 2 };

    frmMessageBox(const QString& prompt, const QString& title, QWidget* parent = nullptr);
    // The code of the button pressed (index 0..3 of cmdAction).
    void cmdAction_Click(int index);
    int answer() const { return answer_; }
    QPushButton* button(int index) const { return cmdAction[index]; }

protected:
    void reject() override { cmdAction_Click(1); }

private:
    QLabel* lblMessage = nullptr;
    QPushButton* cmdAction[4] = {};
    int answer_ = 0;
};

// Asks the question modally: 6 Yes, 7 No, 1 Yes to All, 2 No to All; 0 for an empty prompt.
int MessageBox(const QString& prompt, const QString& title);
