#pragma once

#include "RuleBook.h"

#include "editcheck/ComponentInterface.h"

#include <memory>
#include <optional>

class Database;

// The edit check: applies the checks of a known table to every row and
// returns one error row per finding. A table without rules gives no findings.
class RulesValidate : public clsValidate {
public:
    explicit RulesValidate(const RuleBook& book);
    ~RulesValidate() override;
    void setConnectString(const QString& connectString) override { connectString_ = connectString; }
    Recordset CheckTable(const QString& tableName, Recordset& rows, const NamedParameters* parameters) override;

private:
    void checkRow(const TableRules& rules, Recordset& row, const NamedParameters* parameters, Recordset& errors);
    void checkNoneAbove(const TableRules& rules, const CheckRule& check, Recordset& row, Recordset& errors);
    void checkPartAbove(const TableRules& rules, const CheckRule& check, Recordset& row, Recordset& errors);
    void addFinding(const TableRules& rules, const CheckRule& check, const QString& column, Recordset& row,
                    const QString& value, const QString& bound, Recordset& errors);
    // The same row of the previous period, read from the working database; null when there is none.
    std::optional<Recordset> previousPeriod(const TableRules& rules, Recordset& row);

    const RuleBook& book_;
    QString connectString_;
    std::unique_ptr<Database> db_;
};
