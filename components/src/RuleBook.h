#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <limits>
#include <vector>

// The component's rules, kept as data: per table, its lines, its totals and
// its checks. A new table is a new entry of rows; the engine stays as it is.

// Where a column stands on its form.
struct RuleColumn {
    QString column;
    QString line;     // "A-1"
    QString lineSort; // "A-01", orders the report
    int columnNo = 1; // 1 elementary, 2 high school
    QString caption;
};

// total = the sum of parts; null parts count as 0.
struct TotalRule {
    QString total;
    QStringList parts;
};

// Rows of an entry table whose column holds one of the values.
struct EntryFilter {
    QString column;
    QVariantList values;
};

// column = the sum, over the entry table's rows of the row's LEA (its five LEA
// keys and the table's row keys), of the parts; nulls count as 0, and no rows
// (or no such table in the database) give 0.
struct EntrySumRule {
    QString column;
    QString entryTable;
    QStringList parts;
    std::vector<EntryFilter> filters = {};
};

enum class CheckKind {
    Range,          // the value must lie within [low, high]
    FiscalYearDate, // the date must lie within the row's fiscal year (July 1 to June 30)
    PeriodChange,   // against the previous period's value, when that is at least low,
                    // the change must stay within high (a fraction of it)
    FromPeriod,     // the value must be 0 in rows of a period before low
    NoneAbove,      // one finding, on the first column, when no column of the row is above
                    // low (nulls count as 0)
    PartAbove,      // the columns in pairs, a part and the whole it is part of: a finding on
                    // the part when it is above the whole (a null part is none; a null whole is 0)
    Required,       // a finding on each column of the row that is null
};

// One check over a list of columns. The message takes %1 the caption, %2 the
// line, %3 the value and %4 the bound (the limit, or the previous value).
struct CheckRule {
    QString errorCheck;
    CheckKind kind = CheckKind::Range;
    QStringList columns;
    double low = -std::numeric_limits<double>::infinity();
    double high = std::numeric_limits<double>::infinity();
    QString errorType; // "E" or "W"
    QString message;
    // Set: the check applies only when the edit check's named parameter of this
    // name is true.
    QString whenParameter = {};
    // Set: the check applies only to rows whose column onlyColumn holds onlyValue.
    QString onlyColumn = {};
    QVariant onlyValue = {};
};

struct TableRules {
    QString table;
    int formNo = 0;
    QStringList rowKeys; // columns beyond the LEA keys that tell rows apart
    std::vector<RuleColumn> columns;
    std::vector<TotalRule> totals;
    std::vector<CheckRule> checks;
    // Worked out before the totals.
    std::vector<EntrySumRule> entrySums = {};

    const RuleColumn* columnInfo(const QString& name) const;
};

class RuleBook {
public:
    explicit RuleBook(std::vector<TableRules> tables) : tables_(std::move(tables)) {}
    // The rules this component ships.
    static const RuleBook& shipped();
    // The rules of a table (case ignored), or null when it has none.
    const TableRules* find(const QString& table) const;

private:
    std::vector<TableRules> tables_;
};
