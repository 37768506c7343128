#pragma once

#include <QString>

class NumericBox;
class QAction;
class QComboBox;
class QDialog;
class QLineEdit;
class QListWidget;
class QMenuBar;
class QPushButton;
class QTabWidget;
class QWidget;

// The controls of the class size penalty window, created at their designed
// places and named as designed: the tab selector, the tab control with its
// three tabs, one strip of buttons per tab, the menus and the focus box
// taken at closing.
struct ClassSizeWidgets {
    explicit ClassSizeWidgets(QDialog* window);
    // Lays the panels out for the window's client size.
    void arrange(int width, int height);

    QMenuBar* menuBar;
    QAction* mnuFile_Save;
    QAction* mnuFile_SaveAndCheck;
    QAction* mnuFile_Print;
    QAction* mnuPrinterSetup;
    QAction* mnuFile_Close;
    QAction* mnuNote_Add;
    QAction* mnuHelp_Help;

    QWidget* picParent;
    QWidget* picChild;
    QComboBox* cmdtabcomb;
    QPushButton* cmdCombo;
    QPushButton* cmdTab;
    QTabWidget* SSTabGrade;

    QComboBox* cboGrade;
    QComboBox* cboFullPeriod;
    NumericBox* txtAVG_CLASS_ENROLL_SIZE;
    NumericBox* txt_NO_CLASSES_SIZE;
    NumericBox* txt_FRACTION;
    NumericBox* txt_NO_PUPILS_ENROLL;
    NumericBox* txt_NO_FULLTIME_TEACHERS;
    QListWidget* lstAvailableSchools;
    QListWidget* lstSelectedSchools;
    QPushButton* cmdRight;
    QPushButton* cmdRightAll;
    QPushButton* cmdLeft;
    QPushButton* cmdLeftAll;

    QWidget* picGradKto3;
    NumericBox* txtFIND;
    QPushButton* cmdFIND;
    QPushButton* cmdMoveFirst;
    QPushButton* cmdMovePrevious;
    QLineEdit* Text2;
    QPushButton* cmdMoveNext;
    QPushButton* cmdMoveLast;
    QPushButton* cmdAddNew;
    QPushButton* cmdDelete;
    QPushButton* cmdSave;
    QPushButton* cmdCheck;
    QPushButton* cmdCancel;
    QPushButton* cmdClose;

    QWidget* picGrade4to8;
    QPushButton* cmdSave2;
    QPushButton* Command8;
    QPushButton* cmdDelete2;
    QPushButton* cmdCancel2;
    QPushButton* cmdClose2;

    QWidget* picSmallSchools;
    QPushButton* cmdSave3;
    QPushButton* cmdCheckSave3;
    QPushButton* cmdDelete3;
    QPushButton* cmdCancel3;
    QPushButton* cmdClose3;

    QLineEdit* tempText;

    // The tab captions.
    static const QString kK3;
    static const QString k4to8;
    static const QString kSmall;
    // The list entries.
    static const QString kKindergarten;
    static const QString kGrades1to3;
    static const QString kFullPeriod;
    static const QString kPartPeriod;
};
