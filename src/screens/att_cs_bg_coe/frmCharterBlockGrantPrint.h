#pragma once

#include <QDialog>

class QPushButton;
class QRadioButton;

// The county charter block grant's print choice: the block-grant form or its
// ADA allocation. Print closes the window once a report is chosen; Close,
// offered only when printing from the entry screen, closes it as it is.
class frmCharterBlockGrantPrint : public QDialog {
    Q_OBJECT
public:
    explicit frmCharterBlockGrantPrint(bool withClose, QWidget* parent = nullptr);

    // 1 block grant, 2 ADA allocation, 999 nothing chosen.
    int choice() const { return choice_; }
    void cmdView_Click();

    // Shows the window modally and returns the choice it was closed with.
    static int choose(bool withClose);

private:
    int choice_ = 999;
    QRadioButton* optBG_ = nullptr;
    QRadioButton* optADA_ = nullptr;
    QPushButton* cmdView_ = nullptr;
    QPushButton* cmdClose_ = nullptr;
};
