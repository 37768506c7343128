/*
 * Turns text rows of the selection tables into typed print entries and words an LEA for the run
 * log.
 */
#include "printing/PrintSelection.h"

PrintLea PrintLea::of(const QStringList& row)
{
    // Column 5 is not used. A missing column reads as empty text and a non-numeric one as 0, so a
    // short row gives zeros instead of failing.
    return {row.value(4).toInt(), row.value(0).toInt(), row.value(1).toInt(), row.value(2), row.value(3), row.value(6)};
}

std::vector<PrintLea> PrintLea::all(const std::vector<QStringList>& rows)
{
    std::vector<PrintLea> leas;
    for (const QStringList& row : rows)
        leas.push_back(PrintLea::of(row));
    return leas;
}

QString PrintLea::logText() const
{
    // District 12345 with school 678 gives "LEA: 12345-0000678"; school 0 leaves "LEA: 12345".
    QString text = QStringLiteral("LEA: ") + QString::number(district);
    if (school != 0)
        text += QStringLiteral("-") + QStringLiteral("%1").arg(school, 7, 10, QLatin1Char('0'));
    return text;
}

std::vector<PrintProgram> PrintProgram::of(const std::vector<QStringList>& rows, int count)
{
    std::vector<PrintProgram> programs;
    // Stops at the smaller of the count and the number of rows.
    for (int i = 0; i < count && i < int(rows.size()); ++i)
        programs.push_back({rows[size_t(i)].value(0), rows[size_t(i)].value(1).toInt(), rows[size_t(i)].value(2)});
    return programs;
}
