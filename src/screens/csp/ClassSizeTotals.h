#pragma once

#include <QString>
#include <QtGlobal>

// The totals of one grade group of the class-size-penalty report, kept from
// its tables for its excess enrollment block. All start at zero or empty on
// every print.
struct GradeTotals {
    double fullClasses = 0;
    double fullPupils = 0;
    QString fullExcessText;   // the full-period total line's excess: "#,##0" or stars
    double lessPupils = 0;
    qint32 lessModified = 0;  // rounded modified excess of the rows above 0
    double lessClasses = 0;
    QString lessModifiedText; // the less-than-full total line's modified excess
};

struct ClassSizeTotals {
    GradeTotals kinder;
    GradeTotals grades;
};

// Reading back the texts the report prints.
namespace ClassSizeNumber {
// The number a text such as "1,234.50" reads as; ok is false for stars or empty text.
double read(const QString& text, bool* ok = nullptr);
// The text read as a whole number, a half going to the even neighbour.
qint64 whole(const QString& text);
}
