#pragma once

#include <QString>
#include <QVariantList>

// An SQL text with its bound values.
struct SqlQuery {
    QString sql;
    QVariantList params;

    SqlQuery& add(const QString& text) { sql += text; return *this; }
    SqlQuery& add(const QString& text, const QVariant& value)
    {
        sql += text;
        params << value;
        return *this;
    }
    // " ?,?,?" for each value, appended to the parameters.
    SqlQuery& addList(const QVariantList& values);
};
