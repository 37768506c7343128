#pragma once

#include "batch/BaseRevenueArgs.h"
#include "editcheck/ComponentInterface.h"

#include <QString>
#include <optional>

class Database;
class Recordset;
class clsGlobalParam;
struct LeaKey;

// What a batch run hands every table preparation besides the step's arguments.
struct BaseRevenueSettings {
    // The batch type as its list shows it: "County Revenue Limit",
    // "District Revenue Limit" or "Charter Revenue Limit".
    QString batchType;
    // The Local Property Taxes box, as plain decimal text.
    QString localPropertyTax;
    // The Miscellaneous Funds 50% box.
    double miscFunds = 0;
};

// The table preparation of one batch step, without a window: rebuilds or
// selects the LEA's rows of the calculated table, adds the base row a step
// needs, sets the program-wide parameter object to the step and the window's
// copy from it, runs the calculation component, keys the rows and writes them
// back whole. One call is one transaction: a failing statement, a calculation
// that fails or cannot be created fails the call, leaves the tables and both
// parameter objects as they were, and returns false with failure() telling why.
class BaseRevenue {
public:
    // windowParam: the run's working copy of the parameter object, replaced by each call.
    BaseRevenue(Database& db, clsGlobalParam& windowParam, BaseRevenueSettings settings);

    bool Base_Revenue(const BaseRevenueArgs& args);
    const QString& failure() const { return failure_; }

    // The named parameters a step hands the calculation: the local property
    // taxes for the local revenue step (the box's text for a district user,
    // else 0), the user group for the high-risk youth table of a county or
    // district run; none for the others.
    static std::optional<NamedParameters> namedParameters(const BaseRevenueArgs& args,
                                                          const BaseRevenueSettings& settings);

private:
    void prepare(const BaseRevenueArgs& args);
    void addBaseRow(Recordset& rows, const BaseRevenueArgs& args, const LeaKey& key);
    void setStepValues(Recordset& rows, const BaseRevenueArgs& args, const LeaKey& key);
    void setRocpSums(Recordset& rows, const BaseRevenueArgs& args, const LeaKey& key);
    QVariant schoolName(int schoolId, const QString& charterId, const LeaKey& key, bool inDistrict);
    bool charterBatch() const;

    Database& db_;
    clsGlobalParam& windowParam_;
    BaseRevenueSettings settings_;
    QString failure_;
};
