#pragma once

#include "app/clsGlobalParam.h"
#include "batch/BatchControls.h"
#include "batch/BatchType.h"
#include "batch/ChainHost.h"

#include <QObject>
#include <functional>
#include <optional>

class Database;

// The batch window without its widgets: the batch types of the logon
// group, the tax boxes, Start with its checks, clearing and chain, Abort,
// Delete, "&Tax param" and the close request. The window shows controls()
// after every changed() and forwards its events here.
class BatchRun : public QObject, private ChainHost {
    Q_OBJECT
public:
    struct Hooks {
        std::function<void()> yield;                              // unset: the window system's events
        std::function<void(BatchRun&, const BaseRevenueArgs&)> baseRevenue; // unset: the table preparation; throws when the step failed
        std::function<void(const QString&)> showLog;              // unset: the status-log window
    };
    // What a close request comes to.
    enum class Close { Now, Stay, AfterRun };

    BatchRun(Database& db, clsGlobalParam& global, Hooks hooks);

    const BatchControls& controls() const { return c_; }
    std::optional<BatchType> selectedType() const;
    QString batchTypeText() const;
    // The Local Property Taxes box as plain decimal text.
    QString localPropertyTaxText() const;
    bool running() const { return running_; }
    bool abortFlag() const { return abort_; }

    void Form_Load();
    void cboBatch_Click(int index);
    void setLocalPropertyTax(double value);
    void setMiscFunds(double value);
    void cmdStart_Click();
    void cmdAbort_Click();
    void cmdDelete_Click();
    void cmdTax_Click();
    Close Form_QueryUnload();
    void EnableBatchButtons();
    // The table preparation of one step for this window; throws when the step failed.
    void prepare(const BaseRevenueArgs& args);

    // The window's working parameter copy and its snapshot, made by Start.
    clsGlobalParam GParam;
    clsGlobalParam mBatchParam;

signals:
    void changed();

private:
    void enableAbort() override;
    void setStatus(const QString& lea) override;
    void setTitle(const QString& title) override;
    void setProgress(int barTwips, const QString& percent) override;
    void clearProgress() override;
    void yield() override;
    bool abortRequested() const override { return abort_; }
    void stopped() override;
    void baseRevenue(const BaseRevenueArgs& args) override;
    void showLog(const QString& text) override;

    void runChecked(BatchType type);
    void idleAfterRefusal(bool taxBox);
    void idleAfterRun();
    void readLocalRevenue();
    // done: what the data could not be, for a database or file failure.
    void reportError(const std::exception& e, const char* done, const char* procedure);

    Database& db_;
    clsGlobalParam& global_;
    Hooks hooks_;
    BatchControls c_;
    bool abort_ = false;
    bool running_ = false;
    bool closeRequested_ = false;
};
