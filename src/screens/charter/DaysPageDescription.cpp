/*
 * Turns a table of lines into the description of a days page, each line becoming a caption with
 * one numeric box. The short overload fills in the standard twelve lines and hands them to the
 * general one, which builds a page from whatever table it is given. The column name decides
 * whether a line is a day count or ADA, and with it the number format and the place of the
 * heading.
 */
#include "screens/charter/DaysPageDescription.h"

namespace {

bool isDayCount(const QString& column)
{
    // A further day-count column has to be added here; otherwise its line gets two decimals and
    // seven digits and can draw the heading above itself.
    return column == QLatin1String("NumberOfSchDayST") || column == QLatin1String("NumberOfSchDayMT");
}

} // namespace

namespace DaysPageDescription {

ScreenPage page(const QString& control, const QString& className, int helpTopic)
{
    DaysLines d;
    d.lines = {
        {"C-1", "Number of school days from July 1 through June 30", "NumberOfSchDayST", 480},
        {"C-2", "Number of school days from July 1 through June 30", "NumberOfSchDayMT", 2160},
        {"C-3", "Kindergarten", "KADA", 2880},
        {"C-4", "Classroom-based", "KClassADA", 3270},
        {"C-5", "Grades 1 - 3", "G1to3ADA", 3660},
        {"C-6", "Classroom-based", "G1to3ClassADA", 4050},
        {"C-7", "Grades 4 - 6", "G4to6ADA", 4440},
        {"C-8", "Classroom-based", "G4to6ClassADA", 4830},
        {"C-9", "Grades 7 -  8", "G7to8ADA", 5220},
        {"C-10", "Classroom-based", "G7to8ClassADA", 5610},
        {"C-11", "Grades 9 - 12", "G9to12ADA", 6000},
        {"C-12", "Classroom-based", "G9to12ClassADA", 6360},
    };
    d.heading = QStringLiteral("ADA reported at P-2");
    // Lies between the track's days at 2160 and Kindergarten at 2880, where the heading is
    // inserted.
    d.headingTop = 2640;
    d.surfaceHeight = 7080;
    return page(control, className, helpTopic, d);
}

ScreenPage page(const QString& control, const QString& className, int helpTopic, const DaysLines& d)
{
    ScreenPage p =
        ScreenPage::named(control, className, QStringLiteral("Days of Operation"), helpTopic, d.surfaceHeight);
    p.gradeTags = false;
    p.columnHeadings = false;
    p.bound = false;
    bool headed = false;
    for (const DaysLine& day : d.lines) {
        const QString column = QString::fromLatin1(day.column);
        // The day counts are whole days of three digits, the ADA two decimals.
        const bool count = isDayCount(column);
        // Inserted once, before the first ADA line; in the standard table that is C-3. A table of
        // day counts alone gets no heading.
        if (!count && !headed) {
            ScreenHeading h;
            h.caption = d.heading;
            h.toolTip = d.headingTip;
            h.top = d.headingTop;
            h.width = 6000;
            p.items.push_back(h);
            headed = true;
        }
        ScreenLine l;
        l.code = QString::fromLatin1(day.code);
        l.caption = QString::fromLatin1(day.caption);
        // Without a tip of its own, "Kindergarten" gets "Kindergarten:".
        l.captionTip = day.tip ? QString::fromLatin1(day.tip) : l.caption + QLatin1Char(':');
        l.top = day.top;
        l.decimals = count ? 0 : 2;
        ScreenCell cell;
        cell.column = column;
        cell.tag = QStringLiteral("A");
        cell.toolTip = l.captionTip;
        cell.digits = count ? 3 : 7;
        cell.blankBeforeParenthesis = !count;
        // The empty first cell holds the elementary place, so the box lands in the second column.
        l.cells = {ScreenCell(), cell};
        p.items.push_back(l);
    }
    return p;
}

} // namespace DaysPageDescription
