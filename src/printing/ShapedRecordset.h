#pragma once

#include "data/Recordset.h"

#include <QStringList>
#include <vector>

// Grouped report data: a parent recordset and, for each of its rows in order,
// the recordset of that row's child rows.
class ShapedRecordset {
public:
    ShapedRecordset() = default;
    ShapedRecordset(Recordset parent, std::vector<Recordset> children, QString childName);

    // Groups flat rows by the key fields: one parent row per distinct key (in
    // the order keys first appear) holding the key fields, and as its children
    // every flat row with that key, all fields kept.
    static ShapedRecordset group(Recordset flat, const QStringList& keyFields, const QString& childName);

    Recordset& parent() { return parent_; }
    const QString& childName() const { return childName_; }
    int groupCount() const { return int(children_.size()); }
    Recordset& children(int group) { return children_.at(size_t(group)); }

private:
    Recordset parent_;
    std::vector<Recordset> children_;
    QString childName_;
};
