#pragma once

#include "batch/BatchStep.h"
#include "batch/BatchType.h"

class ChainHost;
class Database;
class BatchRunLog;
class Recordset;

// One action at the end of an LEA's steps.
struct ChainEnd {
    enum class Kind { Progress, AbortTest, Title } kind;
    int bar = 0;
    QString text; // the percent of a progress, the title of a title
    int yields = 0;
};

// A chain's frame: its LEA list, what it logs, and its steps.
struct ChainSpec {
    QString logTitle;
    std::function<Recordset(Database&, const BatchScope&)> list;
    QString nameColumn;
    bool schoolLevel = false;       // the steps pass the school
    bool logEveryLea = true;        // false: the first LEA's line only
    int yieldsAfterLogLine = 0;
    bool progressFirst = false;     // a step's progress precedes its title
    const std::vector<BatchStep>* steps = nullptr;
    std::vector<ChainEnd> endOfLea;
    bool yieldAfterLea = false;
    QString emptyBody;              // the log body, with the progress emptied, when no LEA is listed
};

// Runs a chain for every LEA of the scope's list, step by step: titles,
// abort tests, calls of the table preparation and progress, and at the end
// of a complete run the run log. A failing step is logged under its LEA and
// the run goes on.
class BatchChain {
public:
    static const ChainSpec& spec(BatchType type);

    // True when the chain ran to its end; false when it stopped on the abort flag.
    static bool run(Database& db, const BatchScope& scope, const ChainSpec& spec, ChainHost& host);

private:
    BatchChain(Database& db, const BatchScope& scope, const ChainSpec& spec, ChainHost& host, BatchRunLog& log);
    bool runLea(const BatchLea& lea);
    bool runStep(const BatchStep& step, const BatchLea& lea);
    bool runEnd();
    bool stopsHere();
    void progress(const BatchStep& step);
    void call(const BatchStep& step, const BaseRevenueArgs& args);

    Database& db_;
    const BatchScope& scope_;
    const ChainSpec& spec_;
    ChainHost& host_;
    BatchRunLog& log_;
};
