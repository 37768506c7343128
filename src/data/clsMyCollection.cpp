/*
 * Searches and joins a list of values by their text form.
 */
#include "data/clsMyCollection.h"

#include "data/DbError.h"

bool clsMyCollection::ContainData(const QVariant& aData) const
{
    // Null matches nothing, not even a null entry in the list.
    if (!aData.isValid())
        return false;
    const QString wanted = aData.toString();
    for (const QVariant& v : items_)
        if (v.isValid() && v.toString().compare(wanted, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString clsMyCollection::Join(const QString& separator) const
{
    return toStringList().join(separator);
}

QVariant clsMyCollection::Item(int i) const
{
    // With three items, Item(1) reads items_[0], Item(4) is null and Item(0) throws.
    if (i < 1)
        throw DbError(QStringLiteral("Subscript out of range: item %1 of the list.").arg(i));
    if (i > Count())
        return {};
    return items_[i - 1];
}

QStringList clsMyCollection::toStringList() const
{
    QStringList out;
    // A null entry becomes empty text and so keeps its place.
    for (const QVariant& v : items_)
        out << v.toString();
    return out;
}
