#pragma once

#include "batch/BaseRevenueArgs.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class Database;
struct BatchScope;

// The LEA a chain works on: a district or county office, or a charter school.
struct BatchLea {
    qint32 district = 0;
    qint32 school = 0;
    QString name;
    QString fundingType; // a charter school's CharterFundingType
};

// What a step's selection reads: the database, the run's scope, the LEA in
// work, and the notes it leaves in the run log under the LEA.
struct StepContext {
    Database& db;
    const BatchScope& scope;
    const BatchLea& lea;
    QStringList& notes;
};

// A step's selection: the calls it makes for the LEA, each from the step's
// base arguments (table, district, form, and the school for charter steps)
// with its further arguments set. Empty: the step makes no call.
using StepCalls = std::function<std::vector<BaseRevenueArgs>(StepContext&, const BaseRevenueArgs& base)>;

enum class AbortTest { Before, After };

// Departures of a few steps from the step protocol.
enum class StepGuard {
    Always,
    TestOnlyWithCall,      // the abort test stands before the call and only with it
    WholeStepOnlyWithCall, // without a call: no title, test, progress or yield
    TitleOnlyWithCall,     // without a call: no title or test; with one: a yield, then the title
};

// One row of a chain's step table.
struct BatchStep {
    QString title;
    AbortTest test = AbortTest::After;
    bool perRow = false; // one call per row: the loop stops on the abort flag and yields after each call
    StepGuard guard = StepGuard::Always;
    QString table;
    qint16 formNo = 0;
    StepCalls calls;     // unset: one call
    int bar = -1;        // -1: the bar and label stay
    QString label;
    int yields = 1;
};
