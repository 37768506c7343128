#pragma once

#include "mainwindow/MainWindowModel.h"
#include "mainwindow/ModeSwitches.h"

#include <QHash>
#include <QMainWindow>
#include <array>

class QAction;
class QLabel;
class QPushButton;
class QTableView;
class RecordsetModel;

// The main window: the LEAs the user may report for and their forms. It
// shows the state of MainWindowModel and forwards its events there.
class frmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);
    // Shows the one shared instance modelessly, creating it on first use.
    static void showShared();

    MainWindowModel& model() { return model_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void buildControls();
    void onMenu(const QString& name);
    void syncControls();
    void syncLeaGrid();
    void syncFormsGrid();
    static void applyWidths(QTableView* view, RecordsetModel* model, const QHash<QString, int>& widths);

    MainWindowModel model_;
    ModeSwitches modes_{model_};
    QHash<QString, QAction*> actions_;
    QLabel* lblLeaList_ = nullptr;
    QTableView* dgLEA_ = nullptr;
    QTableView* dgForms_ = nullptr;
    RecordsetModel* leaModel_ = nullptr;
    RecordsetModel* formsModel_ = nullptr;
    std::array<QPushButton*, 4> cmdSelection_{};
    std::array<QLabel*, 5> panels_{};
    bool syncing_ = false;
    bool closingByModel_ = false;
};
