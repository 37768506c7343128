/*
 * Finds a table's rules, and a column within them, by a scan that ignores case and takes the first
 * match. The shipped book is built once, on first use.
 */
#include "RuleBook.h"

#include "BatchTableRules.h"
#include "ShippedRules.h"

const RuleColumn* TableRules::columnInfo(const QString& name) const
{
    for (const RuleColumn& c : columns)
        if (c.column.compare(name, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

const RuleBook& RuleBook::shipped()
{
    static const RuleBook book([] {
        std::vector<TableRules> rules = shippedTableRules();
        // Appended after the shipped rules, so on an equal table name the shipped entry is found
        // first.
        for (TableRules& t : batchTableRules())
            rules.push_back(std::move(t));
        return rules;
    }());
    return book;
}

const TableRules* RuleBook::find(const QString& table) const
{
    for (const TableRules& t : tables_)
        if (t.table.compare(table.trimmed(), Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}
