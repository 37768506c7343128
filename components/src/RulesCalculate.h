#pragma once

#include "RuleBook.h"

#include "editcheck/ComponentInterface.h"

// The calculation: recomputes every total of a known table from its lines.
// A table without rules comes back unchanged, with success. A table whose rows
// lack a column its totals name fails and leaves the rows as they were.
class RulesCalculate : public clsCalculate {
public:
    explicit RulesCalculate(const RuleBook& book) : book_(book) {}
    void setConnectString(const QString& connectString) override { connectString_ = connectString; }
    bool CalculateTable(const QString& tableName, Recordset& rows, const NamedParameters* parameters) override;

private:
    const RuleBook& book_;
    QString connectString_;
};
