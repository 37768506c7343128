#pragma once

#include <QDialog>

class QTableWidget;
class Recordset;
class clsGlobalParam;

// The errors of an edit check as a plain list: one line per error row, in the
// recordset's order, under a heading naming the form and the LEA.
class ErrorListWindow : public QDialog {
    Q_OBJECT
public:
    ErrorListWindow(Recordset& errors, const clsGlobalParam& screen, QWidget* parent = nullptr);

    // The error row fields shown, in column order.
    static const QStringList& columns();

private:
    QTableWidget* table_ = nullptr;
};
