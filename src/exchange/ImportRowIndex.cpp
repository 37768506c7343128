/*
 * Groups a table's row numbers by the integer values of chosen columns and keeps each grouping, so
 * that repeated lookups cost a map search instead of a scan.
 */
#include "exchange/ImportRowIndex.h"

#include "exchange/ImportSource.h"

ImportRowIndex::Index ImportRowIndex::build(const SourceTable& t, const QStringList& columns)
{
    std::vector<size_t> at;
    for (const QString& c : columns)
        at.push_back(size_t(t.requireColumn(c)));
    Index index;
    std::vector<int> key(at.size());
    for (size_t r = 0; r < t.rows.size(); ++r) {
        // toInt gives 0 for null, so rows with a null key are found under 0.
        for (size_t i = 0; i < at.size(); ++i)
            key[i] = t.rows[r][at[i]].toInt();
        index[key].push_back(r);
    }
    return index;
}

const std::vector<size_t>& ImportRowIndex::rows(const SourceTable& t, const QStringList& columns,
                                                const std::vector<int>& values)
{
    // Column order is part of the name, and values must follow that same order.
    const QString name = t.name.toUpper() + '|' + columns.join(',');
    auto it = indexes_.find(name);
    if (it == indexes_.end())
        it = indexes_.emplace(name, build(t, columns)).first;
    const auto found = it->second.find(values);
    return found == it->second.end() ? none_ : found->second;
}
