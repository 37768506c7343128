/*
 * Appends marks and values in the same order, so positional binding matches; an empty list adds
 * nothing.
 */
#include "mainwindow/SqlQuery.h"

#include <QStringList>

SqlQuery& SqlQuery::addList(const QVariantList& values)
{
    QStringList marks;
    for (const QVariant& v : values) {
        marks << QStringLiteral("?");
        params << v;
    }
    sql += marks.join(',');
    return *this;
}
