/*
 * Turns values on show into the values a column receives, and walks a screen's pages, lines and
 * cells for the code that builds on the description. ScreenPage::lines picks the lines out of the
 * mixed items, cells puts their cells in tab order, and ScreenDescription::columns joins the bound
 * pages. The lookups return pointers into the description itself, which hold only while it lives
 * and its vectors stay unchanged.
 */
#include "framework/ScreenDescription.h"

#include <QDateTime>

namespace {

// A masked text ("mm/dd/yyyy") as the date it holds, null unless it is a
// whole real date; a stored date stays as it is.
QVariant storedDate(const QVariant& shown)
{
    if (shown.typeId() != QMetaType::QString)
        return shown;
    // "02/30/2024" and the blank mask both fail to parse and become null, while "02/28/2024"
    // becomes that day at midnight.
    const QDate date = QDate::fromString(shown.toString(), QStringLiteral("MM/dd/yyyy"));
    return date.isValid() ? QVariant(QDateTime(date, QTime(0, 0))) : QVariant();
}

} // namespace

QVariant ScreenCell::stored(const QVariant& shown) const
{
    switch (kind) {
    case CellKind::Check:
        return ticks(shown) ? 1 : 0;
    case CellKind::List:
    case CellKind::OneLine:
        return shown.isValid() ? shown.toString().trimmed() : QStringLiteral("");
    case CellKind::Text:
        return shown.isValid() ? shown.toString() : QStringLiteral("");
    case CellKind::Date:
        return storedDate(shown);
    case CellKind::Shown:
        return shown;
    case CellKind::Number:
        break;
    }
    // Only an invalid value becomes 0; a valid one, even text, passes on without conversion.
    return shown.isValid() ? shown : QVariant(0.0);
}

bool ScreenCell::ticks(const QVariant& value)
{
    bool ok = false;
    const double v = value.toDouble(&ok);
    // Text that reads as a number counts too: "1" ticks, while 2, "Yes" and null do not.
    return ok && !value.isNull() && v == 1.0;
}

IdNameLine IdNameLine::of(const QString& key, const QString& heading, const QString& headingName,
                          const QString& idName, const QString& nameName, int top, const QList<int>& leaTypes,
                          int digits, const QString& schoolKey)
{
    // school, nameColumn and printedIdName are not parameters and keep their defaults; a caller
    // that needs them sets them on the result.
    IdNameLine l;
    l.key = key;
    l.heading = heading;
    l.headingName = headingName;
    l.idName = idName;
    l.nameName = nameName;
    l.top = top;
    l.leaTypes = leaTypes;
    l.digits = digits;
    l.schoolKey = schoolKey;
    return l;
}

std::vector<const ScreenLine*> ScreenPage::lines() const
{
    std::vector<const ScreenLine*> out;
    for (const ScreenItem& item : items)
        if (const auto* line = std::get_if<ScreenLine>(&item))
            out.push_back(line);
    return out;
}

ScreenPage ScreenPage::named(const QString& control, const QString& className, const QString& caption,
                             int helpContext, int surfaceHeight)
{
    ScreenPage p;
    p.control = control;
    p.className = className;
    p.caption = caption;
    p.helpContext = helpContext;
    p.surfaceHeight = surfaceHeight;
    return p;
}

std::vector<const ScreenCell*> ScreenPage::cells() const
{
    const std::vector<const ScreenLine*> all = lines();
    // Lines may differ in length, so the longest sets the number of passes. With line A of two
    // cells and line B of three, the order is A1, B1, A2, B2, B3; the size test below skips A in
    // the third pass.
    size_t columnCount = 0;
    for (const ScreenLine* l : all)
        columnCount = std::max(columnCount, l->cells.size());
    std::vector<const ScreenCell*> out;
    for (size_t c = 0; c < columnCount; ++c)
        for (const ScreenLine* l : all)
            if (c < l->cells.size() && !l->cells[c].column.isEmpty())
                out.push_back(&l->cells[c]);
    return out;
}

QStringList ScreenDescription::columns() const
{
    QStringList out;
    // Cells of unbound pages stay out, as their boxes edit no column of the table.
    for (const ScreenPage& page : pages)
        if (page.bound)
            for (const ScreenCell* cell : page.cells())
                out << cell->column;
    return out;
}

const ScreenLine* ScreenDescription::lineOf(const QString& column) const
{
    // Unlike columns, this searches unbound pages too; the first match in page and line order
    // wins, whatever the case of the name.
    for (const ScreenPage& page : pages)
        for (const ScreenLine* line : page.lines())
            for (const ScreenCell& cell : line->cells)
                if (cell.column.compare(column, Qt::CaseInsensitive) == 0)
                    return line;
    return nullptr;
}

std::vector<LineGrid::Sign> LineGrid::signsOn(const ScreenLine& line) const
{
    std::vector<Sign> out = signs;
    out.insert(out.end(), line.signs.begin(), line.signs.end());
    return out;
}

const ScreenCell* ScreenDescription::cellOf(const QString& column) const
{
    // lineOf has already found a line with a matching cell, so this loop only picks out which one;
    // the comparison must stay the same in both.
    if (const ScreenLine* line = lineOf(column))
        for (const ScreenCell& cell : line->cells)
            if (cell.column.compare(column, Qt::CaseInsensitive) == 0)
                return &cell;
    return nullptr;
}
