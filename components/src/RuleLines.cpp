#include "RuleLines.h"

QString lineSort(const QString& line)
{
    const qsizetype dash = line.indexOf('-');
    return line.left(dash + 1) + line.mid(dash + 1).rightJustified(2, '0');
}

void addLine(TableRules& t, const Line& l, QStringList& elementary, QStringList& high)
{
    if (l.elementary) {
        t.columns.push_back({l.elementary, l.line, lineSort(l.line), 1, l.caption});
        elementary << l.elementary;
    }
    if (l.high) {
        t.columns.push_back({l.high, l.line, lineSort(l.line), 2, l.caption});
        high << l.high;
    }
}
