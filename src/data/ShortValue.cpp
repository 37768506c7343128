/*
 * Cuts long values: 61 characters come back as 63, dots included.
 */
#include "data/ShortValue.h"

QString shortValue(const QString& value)
{
    constexpr qsizetype kQuoted = 60;
    return value.size() <= kQuoted ? value : value.left(kQuoted) + QStringLiteral("...");
}
