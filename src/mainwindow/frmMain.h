#pragma once

#include "mainwindow/FormsGridClick.h"
#include "mainwindow/MainWindowModel.h"
#include "mainwindow/ModeSwitches.h"
#include "mainwindow/PrintItems.h"
#include "mainwindow/ToolHandlers.h"
#include "mainwindow/UserInfoHandlers.h"

#include <QHash>
#include <QMainWindow>
#include <array>
#include <functional>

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
    ~frmMain() override;
    // Shows the one shared instance modelessly, creating it on first use.
    static void showShared();
    // Takes over what the framework asks of the main window, loads and shows.
    void open();

    MainWindowModel& model() { return model_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void buildControls();
    void bindFrameworkHooks();
    void onMenu(const QString& name);
    // Runs an event the user triggered. A database or file error goes to the
    // program's error box under the routine's name; the window stays usable.
    bool handle(const QString& procedure, const std::function<void()>& handler);
    void runService(const std::function<void()>& service, const QString& item);
    void syncControls();
    void syncLeaGrid();
    void syncFormsGrid();
    static void applyWidths(QTableView* view, RecordsetModel* model, const QHash<QString, int>& widths);

    MainWindowModel model_;
    ModeSwitches modes_{model_};
    FormsGridClick formsClick_{model_};
    ToolHandlers tools_{model_};
    UserInfoHandlers userInfo_{model_};
    PrintItems printItems_{model_};
    bool hooksBound_ = false;
    QHash<QString, QAction*> actions_;
    QLabel* lblLeaList_ = nullptr;
    QLabel* lblBottomCaption_ = nullptr;
    QTableView* dgLEA_ = nullptr;
    QTableView* dgForms_ = nullptr;
    RecordsetModel* leaModel_ = nullptr;
    RecordsetModel* formsModel_ = nullptr;
    std::array<QPushButton*, 4> cmdSelection_{};
    std::array<QLabel*, 5> panels_{};
    bool syncing_ = false;
    bool closingByModel_ = false;
};
