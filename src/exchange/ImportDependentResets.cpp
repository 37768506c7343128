/*
 * Clears the saved edit checks of forms that depend on a form group just imported. A fixed rule
 * table maps a group and period to form numbers, schools and periods. after walks the whole table,
 * since one group can match several rules, and runs one of two statements for each period of a
 * match.
 */
#include "exchange/ImportDependentResets.h"

#include "data/Database.h"
#include "framework/StatusStore.h"

#include <vector>

namespace {

// One dependent form: when a form of the group is imported for fromPeriod
// (0: any), the status rows of form formNo for toPeriods (empty: the same
// period) lose their edit-check date; of the same school, or of every school.
struct DependentRule {
    const char* group;
    int fromPeriod;
    int formNo;
    bool sameSchool;
    std::vector<int> toPeriods;
};

const std::vector<DependentRule>& dependentRules()
{
    // INFANTFUNDING imported for period 1 resets form 102 of the same school in periods 2 and 3,
    // for period 2 only in period 3, and for period 3 not at all.
    static const std::vector<DependentRule> rules{
        {"ATT_SD", 0, 110, false, {}},       {"ATT_SD", 0, 111, false, {}},
        {"ATT_SD", 0, 112, false, {}},       {"ATT_SD", 0, 95, false, {}},
        {"INFANTFUNDING", 1, 102, true, {2, 3}}, {"INFANTFUNDING", 2, 102, true, {3}},
        {"ATT_CS_BG_U", 2, 45, true, {3}},   {"ATT_CS_RL", 2, 41, true, {3}},
        {"ATTCSBGCOE", 2, 49, true, {3}},    {"ATT_CS_BG_U", 0, 50, true, {}},
        {"ATTCOE", 0, 95, false, {}},        {"ATTCOE", 0, 88, false, {}},
        {"ATTCOECCSE", 0, 88, false, {}},
    };
    return rules;
}

} // namespace

ImportDependentResets::ImportDependentResets(Database& db) : db_(db) {}

ImportDependentResets::~ImportDependentResets() = default;

void ImportDependentResets::after(const ExportInfoRow& row)
{
    for (const DependentRule& rule : dependentRules()) {
        if (row.group.compare(QLatin1String(rule.group), Qt::CaseInsensitive) != 0 ||
            (rule.fromPeriod != 0 && rule.fromPeriod != row.period))
            continue;
        const bool everySchool = !rule.sameSchool;
        // A reference to the member, so that a statement prepared here stays for later rules and
        // calls.
        std::unique_ptr<Statement>& st = everySchool ? byDistrict_ : bySchool_;
        if (!st)
            st = std::make_unique<Statement>(db_, StatusStore::voidSavedEditCheckSql(everySchool, false));
        const std::vector<int> periods = rule.toPeriods.empty() ? std::vector<int>{row.period} : rule.toPeriods;
        for (int period : periods) {
            // SQLite takes new values only after a stepped statement has been reset, and this one
            // may have been stepped by the previous period, rule or call.
            st->reset();
            st->bind(StatusStore::voidSavedEditCheckValues({.county = row.county,
                                                            .district = row.district,
                                                            .school = row.school,
                                                            .year = row.year,
                                                            .period = period,
                                                            .form = rule.formNo},
                                                           everySchool));
            st->step();
        }
    }
}
