#pragma once

#include "data/Recordset.h"

#include <QString>
#include <QVariant>

// Values of a comma-separated data file in fixed forms, whatever the machine's
// regional settings: numbers with "." and no grouping, dates as M/d/yyyy with
// the time of day when there is one, Yes/No as True or False, null as nothing.
class AsciiValueText {
public:
    static QString write(const QVariant& value, JetType type);
    // The field's text as a value of the field's type; empty text is null.
    // Throws DbError naming the column when the type cannot take it.
    static QVariant read(const QString& text, const Field& field);
};
