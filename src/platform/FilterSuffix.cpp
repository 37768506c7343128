/*
 * Reads the extension from the first "*.ext" in the filter; "log" with "Text (*.txt)|*.txt"
 * becomes "log.txt", while "*.*" matches nothing and adds nothing.
 */
#include "platform/FilterSuffix.h"

#include <QFileInfo>
#include <QRegularExpression>

QString withFilterSuffix(const QString& path, const QString& filter)
{
    static const QRegularExpression firstPattern(QStringLiteral("\\*\\.(\\w+)"));
    const QRegularExpressionMatch match = firstPattern.match(filter);
    if (path.isEmpty() || !match.hasMatch() || !QFileInfo(path).suffix().isEmpty())
        return path;
    return path + '.' + match.captured(1);
}
