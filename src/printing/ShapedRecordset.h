#pragma once

#include "data/Recordset.h"

#include <QStringList>
#include <vector>

// Grouped report data: a parent recordset and, for each of its rows in order,
// the recordset of that row's child rows; nested data also holds, per parent
// row, those child rows grouped again at the next level.
class ShapedRecordset {
public:
    ShapedRecordset() = default;
    ShapedRecordset(Recordset parent, std::vector<Recordset> children, QString childName);

    // Groups flat rows by the key fields: one parent row per distinct key (in
    // the order keys first appear) holding the key fields, and as its children
    // every flat row with that key, all fields kept.
    static ShapedRecordset group(Recordset flat, const QStringList& keyFields, const QString& childName);
    // Groups flat rows level by level: the first keys make the parent rows,
    // each group's rows are grouped by the next keys, and so on; every level
    // keeps all its flat rows as children.
    static ShapedRecordset nest(const Recordset& flat, const std::vector<QStringList>& levelKeys,
                                const QStringList& childNames);

    Recordset& parent() { return parent_; }
    const QString& childName() const { return childName_; }
    int groupCount() const { return int(children_.size()); }
    Recordset& children(int group) { return children_.at(size_t(group)); }
    bool nested() const { return !subgroups_.empty(); }
    // The next level of a parent row's group.
    ShapedRecordset& subgroup(int group) { return subgroups_.at(size_t(group)); }

private:
    Recordset parent_;
    std::vector<Recordset> children_;
    std::vector<ShapedRecordset> subgroups_;
    QString childName_;
};
