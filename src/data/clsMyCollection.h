#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

// An ordered list of names (column and key names), read by position from 1.
class clsMyCollection {
public:
    void Add(const QVariant& aData) { items_.push_back(aData); }
    // True when a value equals aData without regard to case.
    bool ContainData(const QVariant& aData) const;
    QString Join(const QString& separator) const;
    int Count() const { return int(items_.size()); }
    // Position 1 to Count; null beyond Count. Below 1 throws DbError.
    QVariant Item(int i) const;
    // The values as text, in order.
    QStringList toStringList() const;

private:
    QVariantList items_;
};
