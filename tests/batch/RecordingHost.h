#pragma once

#include "batch/BaseRevenueArgs.h"
#include "batch/ChainHost.h"

#include <QStringList>
#include <functional>
#include <stdexcept>
#include <vector>

// A chain host that records what a chain shows and calls, lets a test set
// the abort flag at a yield, and fails the calls a test names.
class RecordingHost : public ChainHost {
public:
    std::vector<BaseRevenueArgs> calls;
    QStringList events;   // "title <t>", "progress <bar> <label>", "call <table> <form>", "yield", "stopped"
    QString title, percent, status;
    int bar = -1;
    bool abortFlag = false;
    bool abortEnabled = false;
    QString log;
    int logs = 0;
    // Called at every yield with the host; may set abortFlag.
    std::function<void(RecordingHost&)> onYield;
    // A call for which this returns true fails.
    std::function<bool(const BaseRevenueArgs&)> failing;

    void enableAbort() override { abortEnabled = true; }
    void setStatus(const QString& lea) override { status = lea; }
    void setTitle(const QString& t) override
    {
        title = t;
        events << "title " + t;
    }
    void setProgress(int b, const QString& p) override
    {
        bar = b;
        percent = p;
        events << QStringLiteral("progress %1 %2").arg(b).arg(p);
    }
    void clearProgress() override
    {
        title.clear();
        percent.clear();
        bar = 0;
    }
    void yield() override
    {
        events << QStringLiteral("yield");
        if (onYield)
            onYield(*this);
    }
    bool abortRequested() const override { return abortFlag; }
    void stopped() override
    {
        events << QStringLiteral("stopped");
        abortFlag = false;
        title.clear();
        percent.clear();
        status.clear();
        bar = 0;
    }
    void baseRevenue(const BaseRevenueArgs& args) override
    {
        events << QStringLiteral("call %1 %2").arg(args.MyTable).arg(args.Intfrmno);
        if (failing && failing(args))
            throw std::runtime_error("no such column: Total");
        calls.push_back(args);
    }
    void showLog(const QString& text) override
    {
        log = text;
        ++logs;
    }

    // The form numbers called for a district, in order.
    QList<int> formsOf(int district) const
    {
        QList<int> out;
        for (const BaseRevenueArgs& a : calls)
            if (a.lngDistId == district)
                out << a.Intfrmno;
        return out;
    }
    // Sets the abort flag at the first yield after the progress label shows text.
    void abortAfterProgress(const QString& label)
    {
        onYield = [label](RecordingHost& h) {
            if (h.percent == label && !h.events.isEmpty())
                h.abortFlag = true;
        };
    }
};
