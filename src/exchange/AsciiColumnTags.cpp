/*
 * Gives each column of a section its header label. The form's catalogue rows are read once and
 * searched per column; the result has one label for each column in the order given, which keeps
 * the header in line with the data values.
 */
#include "exchange/AsciiColumnTags.h"

#include "data/Database.h"
#include "data/clsDataAccess.h"

namespace {
struct Placement {
    QString field;
    QString line;
    QString column;
};

bool keepsOwnName(const QString& field)
{
    static const QStringList codes{"SELPALOCATION", "CODE", "LCILICENSENUMBER", "NPSNPATYPEID", "LICENSENUMBER",
                                   "ROP", "ROP_DISTRICT", "RES_SCHOOL_DISTRICT_ID", "RES_COUNTY_ID", "COUNTY_ID",
                                   "SCHOOL_DISTRICT_ID", "SCHOOL_ID", "FISCAL_YEAR", "PERIOD_ID"};
    return field == QLatin1String("TYPE") || field == QLatin1String("FORM_NO") ||
           codes.contains(field, Qt::CaseInsensitive);
}
}

QStringList AsciiColumnTags::tags(Database& db, int formNo, const QStringList& columns)
{
    Recordset rs = clsDataAccess::read(db,
                                       "select LINE_ORDER, COLUMN_NO, LINE_NAME, FIELD_NAME from TABLE_INFO"
                                       " where PAGE_NO = ? order by LINE_ORDER, COLUMN_NO",
                                       {formNo});
    std::vector<Placement> placements;
    bool twoColumns = false;
    rs.forEachRow([&](Recordset& r) {
        Placement p{r.value("FIELD_NAME").toString(), r.value("LINE_NAME").toString(), r.value("COLUMN_NO").toString()};
        // A single "B" anywhere makes the whole form a two-column one, so lines with only an "A"
        // figure get a suffix too.
        twoColumns = twoColumns || p.column == QLatin1String("B");
        placements.push_back(std::move(p));
    });
    QStringList result;
    for (const QString& column : columns) {
        // If the catalogue places a field more than once, the first by line and column order
        // counts.
        auto it = std::find_if(placements.begin(), placements.end(), [&](const Placement& p) {
            return p.field.compare(column, Qt::CaseInsensitive) == 0;
        });
        if (it == placements.end() || it->line.isEmpty() || keepsOwnName(it->field)) {
            result << column;
            continue;
        }
        QString tag = it->line;
        // A line named "12" gives "12-E" for column "A" and "12-H" for any other column; on a
        // one-column form it stays "12".
        if (twoColumns)
            tag += it->column == QLatin1String("A") ? QStringLiteral("-E") : QStringLiteral("-H");
        result << tag;
    }
    return result;
}
