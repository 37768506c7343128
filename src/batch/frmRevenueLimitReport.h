#pragma once

#include "app/clsGlobalParam.h"
#include "batch/BatchType.h"
#include "data/Recordset.h"

#include <QDialog>

class Database;
class QLabel;
class QPushButton;
class QTableView;
class RecordsetModel;

// The report window of File > Print > District or Charter Revenue Limits:
// the figures the batch run stored for the logon scope, year and period,
// listed and printed through the report engine.
class frmRevenueLimitReport : public QDialog {
    Q_OBJECT
public:
    frmRevenueLimitReport(Database& db, BatchType type, QWidget* parent = nullptr);

    // The main window's parameter object; setting it reads the figures.
    void setGlobeParam(const clsGlobalParam& param);
    void cmdPrint_Click();

    // Opens the window modal on the shared connection with the parameter object.
    static void showModal(BatchType type, const clsGlobalParam& param);

private:
    void load();

    Database& db_;
    BatchType type_;
    clsGlobalParam GlobeParam;
    Recordset figures_;
    QLabel* lblMessage = nullptr;
    QTableView* grdFigures = nullptr;
    RecordsetModel* model_ = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdClose = nullptr;
};
