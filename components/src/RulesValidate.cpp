/*
 * Runs a table's checks over its rows and returns the findings as a recordset. CheckTable walks
 * the rows, and checkRow sends each check that applies either to a helper for the whole row or
 * through a loop over its columns. Every finding is written by addFinding, which takes caption and
 * line from the rules. Only the comparison with the previous period reads the database, through
 * previousPeriod.
 */
#include "RulesValidate.h"

#include "data/ConnectionString.h"
#include "data/Database.h"
#include "data/clsDataAccess.h"

#include <QDate>
#include <QDateTime>
#include <cmath>

namespace {

QVariant fieldOr(const Recordset& row, const QString& name, const QVariant& fallback)
{
    if (!row.hasField(name))
        return fallback;
    const QVariant v = row.value(name);
    return v.isValid() ? v : fallback;
}

QString numberText(double v)
{
    // Must come before the conversion below, as casting an infinite double to an integer is
    // undefined.
    if (std::isinf(v))
        return v > 0 ? QStringLiteral("no limit") : QStringLiteral("no limit");
    // Whole numbers are shown without decimals: 12 gives "12", 12.5 gives "12.50".
    return v == std::floor(v) ? QString::number(qlonglong(v)) : QString::number(v, 'f', 2);
}

// Text for the finding only, for example "res_county_id = 5 AND res_school_district_id = 12". It
// is empty for a table without row keys. The query in previousPeriod builds its own condition with
// bound values.
QString whereClause(const TableRules& rules, const Recordset& row)
{
    QStringList parts;
    for (const QString& key : rules.rowKeys)
        parts << key + " = " + fieldOr(row, key, 0).toString();
    return parts.join(QStringLiteral(" AND "));
}

// Fills %1 to %4 wherever they stand; a message may leave any of them out.
QString filled(const QString& message, const QStringList& values)
{
    // One pass over the message: inserted text is not searched again, so a caption that contains
    // "%2" stays whole. A percent sign without a digit from 1 to 4 after it is copied. The list
    // must hold four values.
    QString out;
    for (qsizetype i = 0; i < message.size(); ++i) {
        const QChar c = message[i];
        if (c == '%' && i + 1 < message.size() && message[i + 1] >= '1' && message[i + 1] <= '4') {
            out += values[message[i + 1].unicode() - '1'];
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

// A check bound to a named parameter needs it true; one bound to rows of a
// kind needs the row's column to hold that value.
bool applies(const CheckRule& check, const Recordset& row, const NamedParameters* parameters)
{
    // Without any parameters, a check bound to one does not apply.
    if (!check.whenParameter.isEmpty() && !(parameters && parameters->value(check.whenParameter).toBool()))
        return false;
    // A row without the column yields an invalid value, which does not equal a set onlyValue, so
    // the check is skipped.
    if (!check.onlyColumn.isEmpty() && fieldOr(row, check.onlyColumn, {}) != check.onlyValue)
        return false;
    return true;
}

// previousPeriod picks out the period by its index 1, so the period must stay second.
const QString kLeaKeys[] = {QStringLiteral("fiscal_year"), QStringLiteral("period_id"), QStringLiteral("county_id"),
                            QStringLiteral("school_district_id"), QStringLiteral("SCHOOL_ID")};

} // namespace

RulesValidate::RulesValidate(const RuleBook& book) : book_(book) {}
RulesValidate::~RulesValidate() = default;

Recordset RulesValidate::CheckTable(const QString& tableName, Recordset& rows, const NamedParameters* parameters)
{
    Recordset errors(errorRowFields());
    const TableRules* rules = book_.find(tableName);
    if (!rules || !rows.isOpen())
        return errors;
    // Walking the rows moves the caller's current row, so its position is kept and put back
    // afterwards.
    const int at = rows.AbsolutePosition();
    rows.forEachRow([&](Recordset& row) { checkRow(*rules, row, parameters, errors); });
    if (at > 0)
        rows.setAbsolutePosition(at);
    else
        rows.MoveFirst();
    errors.MoveFirst();
    return errors;
}

void RulesValidate::checkRow(const TableRules& rules, Recordset& row, const NamedParameters* parameters,
                             Recordset& errors)
{
    // The outer optional tells whether the lookup was made, the inner one whether it found a row.
    // Several PeriodChange checks on one row thus share a single query, and a row without such a
    // check makes none.
    std::optional<std::optional<Recordset>> previous;
    for (const CheckRule& check : rules.checks) {
        if (!applies(check, row, parameters))
            continue;
        // The next three kinds judge the row or pairs of columns, so they leave before the loop
        // over single columns. Their cases in the switch below do nothing.
        if (check.kind == CheckKind::NoneAbove) {
            checkNoneAbove(rules, check, row, errors);
            continue;
        }
        if (check.kind == CheckKind::PartAbove) {
            checkPartAbove(rules, check, row, errors);
            continue;
        }
        if (check.kind == CheckKind::Required) {
            // A column the row lacks altogether is not a finding; only one that is there and null
            // is.
            for (const QString& column : check.columns)
                if (row.hasField(column) && row.value(column).isNull())
                    addFinding(rules, check, column, row, QString(), QString(), errors);
            continue;
        }
        for (const QString& column : check.columns) {
            if (!row.hasField(column))
                continue;
            const QVariant v = row.value(column);
            // An empty value is no finding here; Required is the kind that reports it.
            if (!v.isValid())
                continue;
            switch (check.kind) {
            // Both ends are allowed. With 0 to 366, the value 367 is reported with the bound 366,
            // and -1 with the bound 0, so the message names the limit that was broken.
            case CheckKind::Range: {
                const double d = v.toDouble();
                if (d < check.low)
                    addFinding(rules, check, column, row, numberText(d), numberText(check.low), errors);
                else if (d > check.high)
                    addFinding(rules, check, column, row, numberText(d), numberText(check.high), errors);
                break;
            }
            // Fiscal year 2023 runs from 07/01/2023 to 06/30/2024, both days included. The time of
            // day is dropped, so an hour late on June 30 still counts as inside.
            case CheckKind::FiscalYearDate: {
                const int year = fieldOr(row, QStringLiteral("fiscal_year"), 0).toInt();
                const QDate first(year, 7, 1);
                const QDate last(year + 1, 6, 30);
                const QDate date = v.toDateTime().date();
                if (date < first || date > last)
                    addFinding(rules, check, column, row, date.toString(QStringLiteral("MM/dd/yyyy")),
                               first.toString(QStringLiteral("MM/dd/yyyy")) + " - " +
                                   last.toString(QStringLiteral("MM/dd/yyyy")),
                               errors);
                break;
            }
            // With low 10 and high 0.25, a previous value of 100 allows a change of 25 up or down:
            // 125 passes, 126 is reported. A previous value of 8 is under low and is not compared,
            // as small numbers swing widely in proportion.
            case CheckKind::PeriodChange: {
                if (!previous)
                    previous = previousPeriod(rules, row);
                // No earlier row, or one without this column, means nothing to compare. The break
                // leaves only the switch, so the next column is still looked at.
                if (!*previous || !(*previous)->hasField(column))
                    break;
                const QVariant before = (*previous)->value(column);
                if (!before.isValid())
                    break;
                const double b = before.toDouble();
                const double d = v.toDouble();
                if (b >= check.low && std::fabs(d - b) > check.high * b)
                    addFinding(rules, check, column, row, numberText(d), numberText(b), errors);
                break;
            }
            case CheckKind::NoneAbove:
            case CheckKind::PartAbove:
            case CheckKind::Required:
                break;
            // Here low is a period number. With low 2, a value of 5 in period 1 is reported and a
            // 0 is not; from period 2 on, any value passes.
            case CheckKind::FromPeriod: {
                const double d = v.toDouble();
                if (d != 0 && fieldOr(row, QStringLiteral("period_id"), 0).toInt() < check.low)
                    addFinding(rules, check, column, row, numberText(d), numberText(check.low), errors);
                break;
            }
            }
        }
    }
}

void RulesValidate::checkPartAbove(const TableRules& rules, const CheckRule& check, Recordset& row,
                                   Recordset& errors)
{
    // Steps through the list two names at a time, part first; a last name without a partner is
    // ignored.
    for (qsizetype i = 0; i + 1 < check.columns.size(); i += 2) {
        const QString& part = check.columns[i];
        const QString& whole = check.columns[i + 1];
        if (!row.hasField(part) || !row.hasField(whole))
            continue;
        const QVariant v = row.value(part);
        if (!v.isValid() || v.isNull())
            continue;
        const double limit = fieldOr(row, whole, 0).toDouble();
        // A part equal to its whole passes: 12 of 12 is fine, 12.5 of 12 is reported. With a null
        // whole the limit is 0, so any part above 0 is reported.
        if (v.toDouble() > limit)
            addFinding(rules, check, part, row, numberText(v.toDouble()), numberText(limit), errors);
    }
}

void RulesValidate::checkNoneAbove(const TableRules& rules, const CheckRule& check, Recordset& row,
                                   Recordset& errors)
{
    QStringList present;
    for (const QString& column : check.columns) {
        if (!row.hasField(column))
            continue;
        present << column;
        // One column above low settles the check for the row. With low 0, the values 0 and 3 give
        // no finding, while 0 and null give one.
        if (fieldOr(row, column, 0).toDouble() > check.low)
            return;
    }
    // A row with none of the columns gives no finding, since there is no field to put it on.
    if (!present.isEmpty())
        addFinding(rules, check, present.first(), row, numberText(0), numberText(check.low), errors);
}

void RulesValidate::addFinding(const TableRules& rules, const CheckRule& check, const QString& column,
                               Recordset& row, const QString& value, const QString& bound, Recordset& errors)
{
    // A column the rules do not list is still reported, with its own name as the caption, an empty
    // line and column number 0.
    const RuleColumn* info = rules.columnInfo(column);
    const QString caption = info ? info->caption : column;
    const QString line = info ? info->line : QString();
    const QString where = whereClause(rules, row);
    errors.AddNew();
    errors.setValue(QStringLiteral("FiscalYear"), fieldOr(row, QStringLiteral("fiscal_year"), 0));
    errors.setValue(QStringLiteral("PeriodID"), fieldOr(row, QStringLiteral("period_id"), 0));
    errors.setValue(QStringLiteral("CountyID"), fieldOr(row, QStringLiteral("county_id"), 0));
    errors.setValue(QStringLiteral("SchoolDistrictID"), fieldOr(row, QStringLiteral("school_district_id"), 0));
    errors.setValue(QStringLiteral("School_ID"), fieldOr(row, QStringLiteral("SCHOOL_ID"), 0));
    errors.setValue(QStringLiteral("Table_Name"), rules.table);
    errors.setValue(QStringLiteral("FieldName"), column);
    errors.setValue(QStringLiteral("Where_Clause"), where);
    errors.setValue(QStringLiteral("Error_Check"), check.errorCheck);
    errors.setValue(QStringLiteral("Form_No"), rules.formNo);
    errors.setValue(QStringLiteral("Line_Name"), line);
    errors.setValue(QStringLiteral("Line_Name2"), info ? info->lineSort : QString());
    errors.setValue(QStringLiteral("Column_No"), info ? info->columnNo : 0);
    errors.setValue(QStringLiteral("CAPTION"), caption);
    // The order of this list fixes the meaning of %1 to %4 in all messages.
    errors.setValue(QStringLiteral("Error_Msg"), filled(check.message, {caption, line, value, bound}));
    errors.setValue(QStringLiteral("Error_Type"), check.errorType);
    errors.setValue(QStringLiteral("Where_Clause_Description"), where);
    // Tables without columns for the district of residence leave these two fields without a value
    // instead of 0.
    errors.setValue(QStringLiteral("Res_County_ID"), fieldOr(row, QStringLiteral("res_county_id"), {}));
    errors.setValue(QStringLiteral("Res_School_District_ID"), fieldOr(row, QStringLiteral("res_school_district_id"), {}));
}

// Reads the same row one period earlier in the same fiscal year. Period 1 has no predecessor
// there, and without a database file there is nothing to read; both count as no previous row, so
// PeriodChange reports nothing.
std::optional<Recordset> RulesValidate::previousPeriod(const TableRules& rules, Recordset& row)
{
    const int period = fieldOr(row, QStringLiteral("period_id"), 0).toInt();
    const QString file = databaseFileOf(connectString_);
    if (period <= 1 || file.isEmpty())
        return std::nullopt;
    if (!db_)
        db_ = std::make_unique<Database>(file);
    QStringList where;
    QVariantList params;
    for (const QString& key : kLeaKeys) {
        // A key the row lacks is left out of the condition, so tables without that column can be
        // read too.
        if (!row.hasField(key))
            continue;
        where << key + " = ?";
        // Only the period is shifted: a row of period 3 looks for period 2 with its other keys
        // unchanged.
        params << (key == kLeaKeys[1] ? QVariant(period - 1) : fieldOr(row, key, 0));
    }
    // The row keys keep the comparison on the same row of the form; without them another row of
    // the same LEA could be taken.
    for (const QString& key : rules.rowKeys) {
        where << key + " = ?";
        params << fieldOr(row, key, 0);
    }
    const QString table = db_->requireTable(rules.table);
    Recordset previous = clsDataAccess::read(*db_, "SELECT * FROM \"" + table + "\" WHERE " + where.join(" AND "), params);
    if (previous.RecordCount() == 0)
        return std::nullopt;
    // Should several rows match, the first one is used.
    previous.MoveFirst();
    return previous;
}
