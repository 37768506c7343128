#pragma once

#include <QString>
#include <QStringList>
#include <map>
#include <vector>

struct SourceTable;

// Rows of the import file's tables found by the whole-number values of a few
// of their columns, so that a merge does not read a whole table for each LEA.
// Each table's index is built on its first use; rows keep their file order.
class ImportRowIndex {
public:
    const std::vector<size_t>& rows(const SourceTable& t, const QStringList& columns, const std::vector<int>& values);

private:
    using Index = std::map<std::vector<int>, std::vector<size_t>>;
    static Index build(const SourceTable& t, const QStringList& columns);

    std::map<QString, Index> indexes_; // by table and columns
    const std::vector<size_t> none_;
};
