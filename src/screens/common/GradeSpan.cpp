/*
 * Turns a grade span into a string of codes and tests a box's tag against it: grades 0 to 4 give
 * "KOT34".
 */
#include "screens/common/GradeSpan.h"

#include <QStringList>

QString GradeSpan::code(int grade)
{
    switch (grade) {
    case 0: return QStringLiteral("K");
    case 1: return QStringLiteral("O");
    case 2: return QStringLiteral("T");
    case 10: return QStringLiteral("A");
    case 11: return QStringLiteral("B");
    case 12: return QStringLiteral("C");
    default: return QString::number(grade);
    }
}

QString GradeSpan::codes(int low, int high)
{
    QString text;
    for (int g = low; g <= high; ++g)
        text += code(g);
    return text;
}

bool GradeSpan::opens(const QString& tag, const QString& codes)
{
    if (tag.trimmed().isEmpty())
        return false;
    const QStringList items = tag.split(QLatin1Char(';'));
    // One matching item is enough, found anywhere in the codes: "K;O;T;3" opens for "345" through
    // its "3", while "disabled" matches no grade's code.
    for (const QString& item : items)
        if (codes.contains(item, Qt::CaseSensitive))
            return true;
    return false;
}
