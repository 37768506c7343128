#pragma once

#include "RuleBook.h"

#include "editcheck/ComponentInterface.h"

#include <memory>

class Database;

// The calculation: works out every entry sum of a known table from the
// working database's entry rows, then recomputes every total from its lines.
// A table without rules comes back unchanged, with success. A table whose rows
// lack a column its rules name, or whose entry rows cannot be read, fails and
// leaves the rows as they were.
class RulesCalculate : public clsCalculate {
public:
    explicit RulesCalculate(const RuleBook& book);
    ~RulesCalculate() override;
    void setConnectString(const QString& connectString) override { connectString_ = connectString; }
    bool CalculateTable(const QString& tableName, Recordset& rows, const NamedParameters* parameters) override;

private:
    // The sum of the rule's parts over the entry rows of the row's LEA.
    double entrySum(const TableRules& rules, const EntrySumRule& rule, const Recordset& row);
    Database& database();

    const RuleBook& book_;
    QString connectString_;
    std::unique_ptr<Database> db_;
};
