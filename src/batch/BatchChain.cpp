/*
 * Runs a batch's steps for one LEA after another and shows the log at the end. A ChainSpec holds
 * what differs between county, district and charter runs: the query for the LEAs, the steps, the
 * timing of the progress display and what follows each LEA. run() walks the LEAs, runLea() the
 * steps, and runStep() turns a step into zero or more baseRevenue calls on the host. An abort
 * travels back through them as false, and no log is shown; an exception from a step's selection or
 * call is logged and the run goes on.
 */
#include "batch/BatchChain.h"

#include "batch/BatchRunLog.h"
#include "batch/BatchScope.h"
#include "batch/ChainHost.h"
#include "batch/CharterSteps.h"
#include "batch/CountySteps.h"
#include "batch/DistrictSteps.h"
#include "batch/StepSelection.h"
#include "data/clsDataAccess.h"

#include <optional>

namespace {
const QString kCompleted = QStringLiteral("Calculation Process Completed");

// The open LEAs of a type in the scope's county and year, ordered by the name
// column; narrowed to the logon district, and school, by the named levels.
std::function<Recordset(Database&, const BatchScope&)> openLeas(int leaType, const QString& columns,
                                                                const QString& order, int districtFromGroup,
                                                                int schoolFromGroup)
{
    // The lambda outlives this function, so it captures by value. A filter applies from its group
    // number upwards: the charter chain passes 3 and 4, so group 3 sees its district and group 4
    // only its own school. With 99 the filter stays off for lower groups.
    return [=](Database& db, const BatchScope& s) {
        QString sql = QStringLiteral("SELECT ") + columns +
                      QStringLiteral(" FROM TKM_LEAS WHERE LEA_TYPE = ? AND STAT_TYPE = 'OPEN' AND COUNTY_ID = ? "
                                     "AND FISCAL_YEAR = ?");
        QVariantList values{leaType, s.county, s.year};
        if (leaType == 4)
            sql += QStringLiteral(" AND CHARTER_ID = 'Y'");
        if (s.group >= districtFromGroup) {
            sql += QStringLiteral(" AND SCHOOL_DISTRICT_ID = ?");
            values << s.district;
        }
        if (s.group >= schoolFromGroup) {
            sql += QStringLiteral(" AND SCHOOL_ID = ?");
            values << s.school;
        }
        return clsDataAccess::read(db, sql + QStringLiteral(" ORDER BY ") + order, values);
    };
}

ChainSpec districtChain()
{
    ChainSpec c;
    c.logTitle = QStringLiteral("District Revenue Limits");
    c.list = openLeas(3, QStringLiteral("SCHOOL_DISTRICT_ID, SCHOOL_DISTRICT_NAME"),
                      QStringLiteral("SCHOOL_DISTRICT_NAME"), 3, 99);
    c.nameColumn = QStringLiteral("SCHOOL_DISTRICT_NAME");
    c.yieldsAfterLogLine = 1;
    c.steps = &DistrictSteps::steps();
    using K = ChainEnd::Kind;
    // These entries run in the order listed. The abort test stands before the title, so a run
    // stopped there does not show the completion text.
    c.endOfLea = {{K::AbortTest, 0, {}, 0}, {K::Progress, 8700, QStringLiteral("98 %"), 0}, {K::Title, 0, kCompleted, 0},
                  {K::Progress, 8800, QStringLiteral("100 %"), 0}};
    return c;
}

ChainSpec charterChain()
{
    ChainSpec c;
    c.logTitle = QStringLiteral("Charter Revenue Limits");
    c.list = openLeas(4, QStringLiteral("SCHOOL_DISTRICT_ID, SCHOOL_ID, SCHOOL_NAME, CharterFundingType"),
                      QStringLiteral("SCHOOL_NAME"), 3, 4);
    c.nameColumn = QStringLiteral("SCHOOL_NAME");
    c.schoolLevel = true;
    c.steps = &CharterSteps::steps();
    using K = ChainEnd::Kind;
    c.endOfLea = {{K::Title, 0, kCompleted, 0}, {K::Progress, 7750, QStringLiteral("100 %"), 0}};
    c.emptyBody = QStringLiteral("No Charter listed");
    return c;
}

ChainSpec countyChain()
{
    ChainSpec c;
    c.logTitle = QStringLiteral("County Revenue Limits");
    c.list = openLeas(2, QStringLiteral("SCHOOL_DISTRICT_ID, SCHOOL_DISTRICT_NAME"),
                      QStringLiteral("SCHOOL_DISTRICT_NAME"), 99, 99);
    c.nameColumn = QStringLiteral("SCHOOL_DISTRICT_NAME");
    // Only the first LEA's name goes to the log, and each step shows its progress before its title
    // and calls instead of after them.
    c.logEveryLea = false;
    c.progressFirst = true;
    c.steps = &CountySteps::steps();
    using K = ChainEnd::Kind;
    c.endOfLea = {{K::Progress, 8660, QStringLiteral("96 %"), 1}, {K::AbortTest, 0, {}, 0},
                  {K::Progress, 8670, QStringLiteral("99 %"), 1}, {K::Title, 0, kCompleted, 0},
                  {K::Progress, 8700, QStringLiteral("100 %"), 0}};
    c.yieldAfterLea = true;
    return c;
}
}

const ChainSpec& BatchChain::spec(BatchType type)
{
    // The specs are built once, on the first call, and live until the program ends, so the
    // returned reference stays valid.
    static const ChainSpec county = countyChain();
    static const ChainSpec district = districtChain();
    static const ChainSpec charter = charterChain();
    switch (type) {
    case BatchType::County:
        return county;
    case BatchType::District:
        return district;
    case BatchType::Charter:
        break;
    }
    return charter;
}

BatchChain::BatchChain(Database& db, const BatchScope& scope, const ChainSpec& spec, ChainHost& host, BatchRunLog& log)
    : db_(db), scope_(scope), spec_(spec), host_(host), log_(log)
{
}

bool BatchChain::run(Database& db, const BatchScope& scope, const ChainSpec& spec, ChainHost& host)
{
    // The list is read before the abort is enabled; an exception from it leaves run() and reaches
    // the caller.
    Recordset leas = spec.list(db, scope);
    host.enableAbort();
    BatchRunLog log;
    BatchChain chain(db, scope, spec, host, log);
    int index = 0;
    for (leas.MoveFirst(); !leas.IsEOF(); leas.MoveNext(), ++index) {
        BatchLea lea{StepSelection::number(leas, QStringLiteral("SCHOOL_DISTRICT_ID")),
                     spec.schoolLevel ? StepSelection::number(leas, QStringLiteral("SCHOOL_ID")) : 0,
                     StepSelection::text(leas, spec.nameColumn),
                     spec.schoolLevel ? StepSelection::text(leas, QStringLiteral("CharterFundingType")) : QString()};
        host.setStatus(lea.name);
        host.yield();
        if (spec.logEveryLea || index == 0)
            log.addLea(lea.name);
        for (int i = 0; i < spec.yieldsAfterLogLine; ++i)
            host.yield();
        if (!chain.runLea(lea))
            return false;
        if (spec.yieldAfterLea)
            host.yield();
    }
    // Catches a request that came after the last abort test of the last LEA; the run then ends
    // without a log.
    if (host.abortRequested())
        return false;
    QString body = log.body();
    // An index of 0 means that the list was empty. Only a chain with an emptyBody replaces the log
    // text then.
    if (index == 0 && !spec.emptyBody.isEmpty()) {
        host.clearProgress();
        body = spec.emptyBody;
    }
    host.showLog(log.entry(spec.logTitle, body, QDateTime::currentDateTime()));
    return true;
}

bool BatchChain::runLea(const BatchLea& lea)
{
    for (const BatchStep& step : *spec_.steps)
        if (!runStep(step, lea))
            return false;
    return runEnd();
}

bool BatchChain::runEnd()
{
    for (const ChainEnd& end : spec_.endOfLea) {
        switch (end.kind) {
        case ChainEnd::Kind::AbortTest:
            if (stopsHere())
                return false;
            break;
        case ChainEnd::Kind::Title:
            host_.setTitle(end.text);
            break;
        case ChainEnd::Kind::Progress:
            host_.setProgress(end.bar, end.text);
            for (int i = 0; i < end.yields; ++i)
                host_.yield();
            break;
        }
    }
    return true;
}

// Tells the host about the stop as well as testing for it, so a caller has to return false at once
// when this is true.
bool BatchChain::stopsHere()
{
    if (!host_.abortRequested())
        return false;
    host_.stopped();
    return true;
}

void BatchChain::progress(const BatchStep& step)
{
    // A negative bar marks a step that has no progress of its own.
    if (step.bar < 0)
        return;
    host_.setProgress(step.bar, step.label);
    for (int i = 0; i < step.yields; ++i)
        host_.yield();
}

// Returns false only when an abort test stops the run; a step that fails or has nothing to call
// returns true.
bool BatchChain::runStep(const BatchStep& step, const BatchLea& lea)
{
    QStringList notes;
    StepContext ctx{db_, scope_, lea, notes};
    BaseRevenueArgs base;
    base.MyTable = step.table;
    base.lngDistId = lea.district;
    base.Intfrmno = step.formNo;
    base.lngSchoolId = lea.school;
    // Empty means not selected yet, while an empty vector means selected with nothing to call.
    // That lets select() be called twice and do its work once.
    std::optional<std::vector<BaseRevenueArgs>> calls;
    // A selection that cannot be read fails the step; the run goes on.
    const auto select = [&] {
        if (calls)
            return;
        try {
            // A step without a selection function makes exactly one call, with the base arguments.
            calls = step.calls ? step.calls(ctx, base) : std::vector<BaseRevenueArgs>{base};
        } catch (const std::exception& e) {
            // Leaves an empty list behind, so the code below can still read calls and the failed
            // step makes no call.
            calls.emplace();
            log_.addFailure(step.title, step.table, step.formNo, QString::fromUtf8(e.what()));
        }
    };
    // These two guards need the selection before the title is set. With nothing to call,
    // WholeStepOnlyWithCall skips the step entirely and TitleOnlyWithCall still shows the
    // progress; neither reaches an abort test.
    const bool callDecidesTitle = step.guard == StepGuard::WholeStepOnlyWithCall ||
                                  step.guard == StepGuard::TitleOnlyWithCall;
    if (callDecidesTitle) {
        select();
        if (calls->empty()) {
            if (step.guard == StepGuard::TitleOnlyWithCall)
                progress(step);
            return true;
        }
        if (step.guard == StepGuard::TitleOnlyWithCall)
            host_.yield();
    }
    if (spec_.progressFirst)
        progress(step);
    host_.setTitle(step.title);
    // For TestOnlyWithCall the test has to wait until the selection below has shown whether there
    // is a call.
    if (step.test == AbortTest::Before && step.guard != StepGuard::TestOnlyWithCall && stopsHere())
        return false;
    select();
    for (const QString& note : notes)
        log_.addNote(note);
    if (step.guard == StepGuard::TestOnlyWithCall && !calls->empty() && stopsHere())
        return false;
    for (const BaseRevenueArgs& args : *calls) {
        // Leaves only the remaining rows undone; ending the run is left to the next abort test, in
        // this step or later.
        if (step.perRow && host_.abortRequested())
            break;
        call(step, args);
        if (step.perRow)
            host_.yield();
    }
    if (step.test == AbortTest::After && stopsHere())
        return false;
    if (!spec_.progressFirst)
        progress(step);
    return true;
}

void BatchChain::call(const BatchStep& step, const BaseRevenueArgs& args)
{
    // Each call is caught on its own, so after a failure the step's other calls still run.
    try {
        host_.baseRevenue(args);
    } catch (const std::exception& e) {
        log_.addFailure(step.title, step.table, step.formNo, QString::fromUtf8(e.what()));
    }
}
