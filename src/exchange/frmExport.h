#pragma once

#include "exchange/ExportRun.h"
#include "exchange/ExportTree.h"

#include <QDialog>
#include <functional>

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class clsGlobalParam;

// "Export Certified": the LEAs and programs of the user's scope in two trees
// with three-state check marks; Export checks the choice, asks the
// certification questionnaire once and runs the export.
class frmExport : public QDialog {
    Q_OBJECT
public:
    // gp: the main window's parameter object, whose LEA the trees offer.
    explicit frmExport(clsGlobalParam& gp, QWidget* parent = nullptr);

    void cmdStart_Click();

    ExportTree& leaTree() { return leas_; }
    ExportTree& programTree() { return programs_; }
    // Shows the tree's marks again after the model changed.
    void refreshTrees();

    // Shows the questionnaire; false when it was cancelled.
    std::function<bool(const clsGlobalParam&)> askQuestions;
    // Where the run's report goes; the status-log window unless replaced.
    std::function<void(const QString&)> showReport;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTreeWidget* makeTree(const char* name);
    void fill(QTreeWidget* view, const ExportTree& tree);
    void itemChanged(QTreeWidget* view, ExportTree& tree, QTreeWidgetItem* item);
    void showResult(const ExportRun::Result& result);

    clsGlobalParam& gp_;
    ExportTree leas_{QStringLiteral("LEA(s)")};
    ExportTree programs_{QStringLiteral("Program(s)")};
    bool syncing_ = false;
    QTreeWidget* tvwLEA = nullptr;
    QTreeWidget* tvwProgram = nullptr;
    QPushButton* cmdStart = nullptr;
    QPushButton* Cancel = nullptr;
};
