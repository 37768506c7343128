#pragma once

#include <QString>

struct BaseRevenueArgs;

// What a chain reaches of the batch window: its progress display, the
// abort flag, the yields to the window system, the table preparation and
// the status log.
class ChainHost {
public:
    virtual ~ChainHost() = default;

    virtual void enableAbort() = 0;
    virtual void setStatus(const QString& lea) = 0;
    virtual void setTitle(const QString& title) = 0;
    virtual void setProgress(int barTwips, const QString& percent) = 0;
    // Empties the title and percent and the bar.
    virtual void clearProgress() = 0;
    virtual void yield() = 0;
    virtual bool abortRequested() const = 0;
    // The chain stopped on the abort flag: the window goes back to idle.
    virtual void stopped() = 0;
    // Prepares one calculated table; throws when the step failed, its rows unchanged.
    virtual void baseRevenue(const BaseRevenueArgs& args) = 0;
    virtual void showLog(const QString& text) = 0;
};
