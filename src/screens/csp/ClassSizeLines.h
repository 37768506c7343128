#pragma once

#include <QString>

// The fixed-width lines of the class-size-penalty tables. Every label of that
// report prints in one fixed-pitch font, so a field ending in a given column
// stands under its column heading. Every line ends with a carriage return and
// line feed.
class ClassSizeLines {
public:
    static const QChar kNoBreakSpace;
    static const QString kLineEnd;

    // The text right-aligned in width characters; an empty text, and one
    // longer than the field, give width blanks.
    static QString rightAligned(const QString& text, int width);
    // Four no-break spaces before a two-character average, five before any other.
    static QString average(const QString& text);

    // Full-period class line: average, classes, total pupils, approved limit,
    // excess; the star form shows seven stars for the limit and the excess.
    static QString fullPeriodLine(const QString& average, const QString& classes, const QString& pupils,
                                  const QString& limit, const QString& excess, bool stars);
    // Full-period total line: totals of classes, pupils, approved limit and excess.
    static QString fullPeriodTotal(const QString& classes, const QString& pupils, const QString& approved,
                                   const QString& excess);
    // Less-than-full-period class line: average, classes, approved limit,
    // excess, fraction of the period in session, modified excess; the star
    // form shows stars from the limit on.
    static QString lessPeriodLine(const QString& average, const QString& classes, const QString& limit,
                                  const QString& excess, const QString& fraction, const QString& modified, bool stars);
    // Less-than-full-period total line: totals of classes, excess, fraction
    // and modified excess.
    static QString lessPeriodTotal(const QString& classes, const QString& excess, const QString& fraction,
                                   const QString& modified);
};
