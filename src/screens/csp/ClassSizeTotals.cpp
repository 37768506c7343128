/*
 * Turns printed numbers back into values: outer blanks and grouping commas are dropped, and text
 * that is no number gives 0.
 */
#include "screens/csp/ClassSizeTotals.h"

#include <cmath>

double ClassSizeNumber::read(const QString& text, bool* ok)
{
    QString plain = text.trimmed();
    plain.remove(QLatin1Char(','));
    bool valid = false;
    const double v = plain.toDouble(&valid);
    if (ok)
        *ok = valid;
    return valid ? v : 0.0;
}

qint64 ClassSizeNumber::whole(const QString& text)
{
    // Under the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    return qint64(std::nearbyint(read(text)));
}
