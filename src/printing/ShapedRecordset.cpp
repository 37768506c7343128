/*
 * Turns flat rows into parent rows with a recordset of child rows for each. group makes one level;
 * nest groups by the first keys and then calls itself on each group's rows for the remaining
 * levels. The parts are tied by position alone: parent row i, children_[i] and, in nested data,
 * subgroups_[i] belong to the same group.
 */
#include "printing/ShapedRecordset.h"

#include "data/DbError.h"

ShapedRecordset::ShapedRecordset(Recordset parent, std::vector<Recordset> children, QString childName)
    : parent_(std::move(parent)), children_(std::move(children)), childName_(std::move(childName))
{
    if (int(children_.size()) != parent_.RecordCount())
        throw DbError(QStringLiteral("Grouped data needs one set of child rows for each parent row."));
}

ShapedRecordset ShapedRecordset::group(Recordset flat, const QStringList& keyFields, const QString& childName)
{
    std::vector<Field> flatFields;
    for (int i = 0; i < flat.fieldCount(); ++i)
        flatFields.push_back(flat.field(i));
    std::vector<Field> keyFieldDefs;
    std::vector<int> keyIndex;
    for (const QString& k : keyFields) {
        // Keys are checked before any row is read, so a wrong field name throws even for empty
        // data.
        const int i = flat.fieldIndex(k);
        if (i < 0)
            throw DbError(QStringLiteral("The field %1 is not part of the report data.").arg(k));
        keyIndex.push_back(i);
        keyFieldDefs.push_back(flat.field(i));
    }

    Recordset parent(keyFieldDefs);
    std::vector<Recordset> children;
    std::vector<std::vector<QVariant>> keys;
    flat.forEachRow([&](Recordset& rs) {
        std::vector<QVariant> key;
        for (int i : keyIndex)
            key.push_back(rs.value(i));
        // Searching all keys found so far means rows of one group need not be adjacent: keys A, B,
        // A give group A with rows 1 and 3 and group B with row 2. The cost grows with rows times
        // groups.
        size_t g = 0;
        while (g < keys.size() && keys[g] != key)
            ++g;
        if (g == keys.size()) {
            keys.push_back(key);
            auto copy = key;
            parent.appendFetchedRow(std::move(copy));
            children.emplace_back(flatFields);
        }
        std::vector<QVariant> values;
        for (int i = 0; i < rs.fieldCount(); ++i)
            values.push_back(rs.value(i));
        children[g].appendFetchedRow(std::move(values));
    });
    // Any group may still gain a row from the last flat row, so the recordsets are closed only
    // after the whole pass.
    parent.finishFetch();
    for (Recordset& c : children)
        c.finishFetch();
    return ShapedRecordset(std::move(parent), std::move(children), childName);
}

ShapedRecordset ShapedRecordset::nest(const Recordset& flat, const std::vector<QStringList>& levelKeys,
                                      const QStringList& childNames)
{
    if (levelKeys.empty() || int(levelKeys.size()) != childNames.size())
        throw DbError(QStringLiteral("Grouped data needs the key fields and the name of each level."));
    ShapedRecordset top = group(flat, levelKeys.front(), childNames.front());
    // The innermost level gets no subgroups, so nested() is false there and ends a walk down the
    // levels.
    if (levelKeys.size() == 1)
        return top;
    const std::vector<QStringList> innerKeys(levelKeys.begin() + 1, levelKeys.end());
    const QStringList innerNames = childNames.mid(1);
    // Works because child rows keep all flat fields, the inner keys among them. Pushing in the
    // order of children_ keeps the positions matched.
    for (Recordset& rows : top.children_)
        top.subgroups_.push_back(nest(rows, innerKeys, innerNames));
    return top;
}
