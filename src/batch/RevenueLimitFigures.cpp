/*
 * Turns the calculated tables of a batch type into one flat list of printable figures. Each
 * distinct step table is loaded once for the whole scope; then the chain's LEA list is walked, and
 * the loaded rows are searched in memory for those with the LEA's district and school. Each filled
 * amount column of a matching row becomes one output row. The result is therefore ordered by LEA,
 * then step, then table row, then column.
 */
#include "batch/RevenueLimitFigures.h"

#include "batch/BatchChain.h"
#include "batch/BatchScope.h"
#include "batch/BatchTables.h"
#include "batch/StepSelection.h"
#include "data/Database.h"
#include "data/clsDataAccess.h"
#include "printing/ReportFormat.h"

#include <QSet>

namespace {
// Keys that the scope and the LEA already settle; detail() leaves them out of a figure's label.
const QStringList kLeaKeys{"FISCAL_YEAR", "PERIOD_ID", "COUNTY_ID", "SCHOOL_DISTRICT_ID", "SCHOOL_ID"};

Field field(const char* name, JetType type)
{
    Field f;
    f.name = QString::fromLatin1(name);
    f.type = type;
    return f;
}

// A column counts as a figure by its type alone, so Long and Text columns are not listed even when
// they hold results.
bool amount(const Field& f)
{
    return !f.key && (f.type == JetType::Double || f.type == JetType::Single || f.type == JetType::Currency);
}

// Currency gets separators and two decimals, so 1234.5 reads "1,234.50"; other types keep their
// own digits, which a fixed format could cut.
QString amountText(const Field& f, const QVariant& value)
{
    return f.type == JetType::Currency ? ReportFormat::number(value, QStringLiteral("#,##0.00"))
                                       : ReportFormat::text(value);
}

// The values of the keys that tell apart a table's rows of one LEA, such as
// the county and district of residence: "36-73759".
QString detail(const Recordset& row)
{
    QStringList parts;
    // Empty when the table has no key beyond the common five, and the caller then adds no
    // parentheses.
    for (int i = 0; i < row.fieldCount(); ++i)
        if (row.field(i).key && !kLeaKeys.contains(row.field(i).name, Qt::CaseInsensitive))
            parts << ReportFormat::text(row.value(i));
    return parts.join(QLatin1Char('-'));
}

// A column name as words, so that it wraps: "TotalADAR" "Total ADAR",
// "ELEM_ADA_TOT" "ELEM ADA TOT".
QString words(const QString& column)
{
    QString out;
    for (int i = 0; i < column.size(); ++i) {
        const QChar c = column.at(i);
        if (c == QLatin1Char('_')) {
            out += QLatin1Char(' ');
            continue;
        }
        // Breaks only between a lowercase letter and a capital, so runs of capitals stay whole,
        // and a digit before a capital makes no break: "Line2Total" stays one word.
        if (i > 0 && c.isUpper() && column.at(i - 1).isLower())
            out += QLatin1Char(' ');
        out += c;
    }
    return out.simplified();
}

// "Processing [title]" without its frame.
QString calculation(const QString& stepTitle)
{
    // The head is 12 characters long: "Processing [Base]" has 17, so 17 - 12 - 1 = 4 are taken
    // from position 12, giving "Base". A title without the frame is returned unchanged.
    static const QString head = QStringLiteral("Processing [");
    if (stepTitle.startsWith(head) && stepTitle.endsWith(QLatin1Char(']')))
        return stepTitle.mid(head.size(), stepTitle.size() - head.size() - 1).trimmed();
    return stepTitle;
}

// A calculated table's rows of the scope, under the title of its first step.
struct StoredRows {
    QString title;
    Recordset rows;
};

// Loads the tables in step order. An empty result means that no step table was found or that the
// scope gives no row condition; the caller treats both as nothing stored.
std::vector<StoredRows> storedRows(Database& db, BatchType type, const BatchScope& scope)
{
    std::vector<StoredRows> out;
    QSet<QString> seen;
    for (const BatchStep& step : *BatchChain::spec(type).steps) {
        const QString table = db.catalogueName(step.table);
        // Several steps may write to one table; reading it again would list its figures twice. The
        // comparison ignores case.
        if (table.isEmpty() || seen.contains(table.toUpper()))
            continue;
        seen.insert(table.toUpper());
        const std::optional<ScopeRows> rows = BatchTables::scopeRows(type, scope, table);
        // Drops the tables already read as well, so that a partial list is not taken for the
        // whole.
        if (!rows)
            return {};
        out.push_back({calculation(step.title), clsDataAccess::read(db,
                                                       "SELECT * FROM \"" + table + "\" WHERE " + rows->where +
                                                           QStringLiteral(" ORDER BY SCHOOL_DISTRICT_ID, SCHOOL_ID"),
                                                       rows->values)});
    }
    return out;
}
}

RevenueLimitFigures RevenueLimitFigures::read(Database& db, BatchType type, const BatchScope& scope)
{
    RevenueLimitFigures result;
    Recordset& out = result.figures;
    // The columns are set before the early return, so an empty result still has its fields.
    out = Recordset({field("DISTRICT_ID", JetType::Long), field("SCHOOL_ID", JetType::Long),
                   field("LEA_NAME", JetType::Text), field("CALCULATION", JetType::Text),
                   field("FIGURE", JetType::Text), field("AMOUNT", JetType::Text)});
    std::vector<StoredRows> stored = storedRows(db, type, scope);
    if (stored.empty())
        return result;
    const ChainSpec& chain = BatchChain::spec(type);
    Recordset leas = chain.list(db, scope);
    leas.forEachRow([&](Recordset& lea) {
        const int district = StepSelection::number(lea, QStringLiteral("SCHOOL_DISTRICT_ID"));
        // Outside school-level chains only rows with school 0 match; a null SCHOOL_ID also reads
        // as 0.
        const int school = chain.schoolLevel ? StepSelection::number(lea, QStringLiteral("SCHOOL_ID")) : 0;
        const QString name = StepSelection::text(lea, chain.nameColumn);
        for (StoredRows& table : stored)
            table.rows.forEachRow([&](Recordset& row) {
                if (StepSelection::number(row, QStringLiteral("SCHOOL_DISTRICT_ID")) != district ||
                    StepSelection::number(row, QStringLiteral("SCHOOL_ID")) != school)
                    return;
                // Set before the columns are looked at: a row whose amounts are all null still
                // counts as calculated.
                result.calculated = true;
                for (int i = 0; i < row.fieldCount(); ++i) {
                    const QVariant value = row.value(i);
                    // Only nulls are skipped; a stored zero is a figure and is listed.
                    if (!amount(row.field(i)) || !value.isValid())
                        continue;
                    out.AddNew();
                    out.setValue(QStringLiteral("DISTRICT_ID"), district);
                    out.setValue(QStringLiteral("SCHOOL_ID"), school);
                    out.setValue(QStringLiteral("LEA_NAME"), name);
                    out.setValue(QStringLiteral("CALCULATION"), table.title);
                    const QString rowKeys = detail(row);
                    const QString figure = words(row.field(i).name);
                    // "TotalADAR" in a row with further keys 36 and 73759 becomes "Total ADAR
                    // (36-73759)".
                    out.setValue(QStringLiteral("FIGURE"), rowKeys.isEmpty() ? figure : figure + " (" + rowKeys + ")");
                    out.setValue(QStringLiteral("AMOUNT"), amountText(row.field(i), value));
                }
            });
    });
    return result;
}
