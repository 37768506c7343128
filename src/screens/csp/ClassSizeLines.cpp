/*
 * Builds lines of fixed width by joining fields and runs of blanks. Class and total lines use
 * different field widths and gaps, but the sums agree, so a figure and its total end in the same
 * column. Changing one width or gap therefore means changing the matching total line and the star
 * form too. The functions keep no state and take texts that are already formatted.
 */
#include "screens/csp/ClassSizeLines.h"

namespace {

QString blanks(int n)
{
    return QString(n, QLatin1Char(' '));
}

QString totalWord()
{
    return QString(2, ClassSizeLines::kNoBreakSpace) + QStringLiteral("Total");
}

} // namespace

const QChar ClassSizeLines::kNoBreakSpace = QChar(0x00A0);
const QString ClassSizeLines::kLineEnd = QStringLiteral("\r\n");

QString ClassSizeLines::rightAligned(const QString& text, int width)
{
    // A text too long for its field gives blanks, because printing it would push the later columns
    // right. In width 5, "12" becomes three blanks and "12".
    if (text.isEmpty() || text.size() > width)
        return blanks(width);
    return blanks(width - int(text.size())) + text;
}

QString ClassSizeLines::average(const QString& text)
{
    // Four spaces and two characters, or five and one, both end in column 6, so one-digit and
    // two-digit averages line up.
    return QString(text.size() == 2 ? 4 : 5, kNoBreakSpace) + text;
}

QString ClassSizeLines::fullPeriodLine(const QString& average, const QString& classes, const QString& pupils,
                                       const QString& limit, const QString& excess, bool stars)
{
    const QString sevenStars(7, QLatin1Char('*'));
    // Fields end in columns 20 (6+9+5), 35, 47 and 59. Seven stars fill the same width as the
    // limit and excess.
    return ClassSizeLines::average(average) + blanks(9) + rightAligned(classes, 5) + blanks(8) + rightAligned(pupils, 7)
           + blanks(5) + (stars ? sevenStars : rightAligned(limit, 7)) + blanks(5)
           + (stars ? sevenStars : rightAligned(excess, 7)) + kLineEnd;
}

QString ClassSizeLines::fullPeriodTotal(const QString& classes, const QString& pupils, const QString& approved,
                                        const QString& excess)
{
    // The label takes 7 columns, so the totals end at 7+6+7 = 20, then 35, 47 and 59, under the
    // class figures.
    return totalWord() + blanks(6) + rightAligned(classes, 7) + blanks(5) + rightAligned(pupils, 10) + blanks(2)
           + rightAligned(approved, 10) + blanks(2) + rightAligned(excess, 10) + kLineEnd;
}

QString ClassSizeLines::lessPeriodLine(const QString& average, const QString& classes, const QString& limit,
                                       const QString& excess, const QString& fraction, const QString& modified, bool stars)
{
    const QString lead = ClassSizeLines::average(average) + blanks(7) + rightAligned(classes, 5);
    if (stars) {
        // The stars end in columns 29, 43, 55 and 68, as the plain form does with a four-character
        // fraction.
        const QString sevenStars(7, QLatin1Char('*'));
        return lead + blanks(9) + QStringLiteral("**") + blanks(7) + sevenStars + blanks(5) + sevenStars + blanks(6)
               + sevenStars + kLineEnd;
    }
    // A one-character limit gets a no-break space in front, to fill the two columns the stars
    // take.
    const QString limitField = limit.size() == 2 ? limit : kNoBreakSpace + limit;
    return lead + blanks(9) + limitField + blanks(7) + rightAligned(excess, 7) + blanks(8) + fraction + blanks(3)
           + rightAligned(modified, 10) + kLineEnd;
}

QString ClassSizeLines::lessPeriodTotal(const QString& classes, const QString& excess, const QString& fraction,
                                        const QString& modified)
{
    // These totals end in columns 18, 43, 55 and 68. The 15 blanks span the limit column, which
    // has no total.
    return totalWord() + blanks(4) + rightAligned(classes, 7) + blanks(15) + rightAligned(excess, 10) + blanks(2)
           + rightAligned(fraction, 10) + blanks(3) + rightAligned(modified, 10) + kLineEnd;
}
