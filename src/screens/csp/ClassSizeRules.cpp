/*
 * Decides which tabs are open and whether a class row may be saved, from plain values alone. A
 * grade span becomes a string of letters, and the tab checks look for their letter in it. Entry
 * checks return a message, with an empty one meaning accepted. The field check and the duplicate
 * check are independent, so a caller needs both.
 */
#include "screens/csp/ClassSizeRules.h"

#include <QtMath>

bool ClassRow::sameSize(const ClassRow& other) const
{
    // Fractions are compared as whole hundredths, so 0.333 and 0.33 both give 33 and match. The
    // number of classes plays no part.
    return average == other.average && qRound64(fraction * 100) == qRound64(other.fraction * 100);
}

QString ClassSizeRules::spanLetters(int low, int high)
{
    // Position is the grade, with K at 0. Low 1 and high 3 cut "KLLL" and leave "LLL"; a high of
    // -1 gives an empty text.
    const QString letters = QStringLiteral("KLLLMMMMMHHHH").left(std::max(0, high + 1));
    // The clamp keeps the start inside the cut text, so a low above the high gives an empty span.
    return letters.mid(std::clamp(low, 0, int(letters.size())));
}

bool ClassSizeRules::k3Open(const QString& span, GradeChoice grade, bool periodChosen)
{
    if (!periodChosen)
        return false;
    // K can only be the first letter, so it is there just when the span starts at grade 0.
    if (grade == GradeChoice::Kindergarten)
        return span.startsWith(QLatin1Char('K'));
    return grade == GradeChoice::Grades1to3 && span.contains(QLatin1Char('L'));
}

bool ClassSizeRules::grades4to8Open(const QString& span)
{
    return span.contains(QLatin1Char('M'));
}

bool ClassSizeRules::smallSchoolsOpen(const QString& span)
{
    return span.contains(QLatin1Char('K')) || span.contains(QLatin1Char('L')) || span.contains(QLatin1Char('M'));
}

QString ClassSizeRules::checkClassRow(const ClassRow& entry, bool lessThanFullPeriod)
{
    if (entry.average == 0 || entry.classes == 0)
        return QStringLiteral("Invalid data. Cannot save");
    if (QString::number(entry.average).size() > 2)
        return QStringLiteral("Average Class Enrollment Size cannot have more than two digits");
    if (QString::number(entry.classes).size() > 4)
        return QStringLiteral("Number of Classes of this Size cannot have more than four digits");
    // Both ends are excluded: 0.5 passes, while 0 and 1 are refused.
    if (lessThanFullPeriod && !(entry.fraction > 0 && entry.fraction < 1))
        return QStringLiteral("Fraction of period in session for less than full second period should be greater than "
                              "0 and less than 1");
    return {};
}

QString ClassSizeRules::duplicate(const std::vector<ClassRow>& rows, std::optional<int> editing, const ClassRow& entry)
{
    // The rows include the one being edited, so an entry with an unchanged average and fraction
    // finds itself here.
    const bool found = std::any_of(rows.begin(), rows.end(), [&](const ClassRow& r) { return r.sameSize(entry); });
    if (!editing)
        return found ? QStringLiteral("Record already exists. Cannot save") : QString();
    if (!found)
        return {};
    // Changing 3 classes of size 20 to 4 is allowed, while saving it unchanged is refused.
    // Changing the size to 22 is refused if another row has 22. The index must lie within the
    // rows, or at() throws.
    const ClassRow& current = rows.at(*editing);
    if (current.sameSize(entry) && current.classes != entry.classes)
        return {};
    return QStringLiteral("Record already exists. Cannot update");
}
