/*
 * Turns filter text into a tree of predicates that can be tested against recordset rows, and
 * orders two values for sorting and comparing. Parser reads the text once by recursive descent,
 * from OR down through AND to single comparisons, and looks up field names on the way. The
 * finished tree holds column positions instead of names, so it fits rows with the same field order
 * as the list it was parsed with. Comparison leaves the tests of non-numeric fields, apart from
 * LIKE and null tests, to compareValues, so filter and sort agree on them.
 */
#include "data/Criteria.h"

#include "data/DbError.h"

#include <QDateTime>
#include <QRegularExpression>

namespace {

enum class Op { Eq, Ne, Lt, Gt, Le, Ge, Like, IsNull, NotNull };

bool isNumberLike(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Bool: case QMetaType::Int: case QMetaType::LongLong: case QMetaType::Double:
    case QMetaType::UInt: case QMetaType::ULongLong: case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

// True counts as -1, the value Statement::bind stores for it, so a stored -1 equals TRUE while a
// stored 1 does not.
double numberOf(const QVariant& v)
{
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? -1.0 : 0.0;
    return v.toDouble();
}

class Comparison : public RowPredicate {
public:
    Comparison(int field, Op op, QVariant literal) : field_(field), op_(op), literal_(std::move(literal))
    {
        // The pattern is compiled once here rather than for each row. Escaping comes first so that
        // dots and brackets in the text stay literal, which is why the asterisk and question mark
        // are then sought with their backslash: Val* becomes ^Val.*$.
        if (op_ == Op::Like) {
            QString p = QRegularExpression::escape(literal_.toString());
            p.replace("\\*", ".*").replace("%", ".*").replace("\\?", ".").replace("_", ".");
            like_ = QRegularExpression("^" + p + "$", QRegularExpression::CaseInsensitiveOption |
                                                          QRegularExpression::DotMatchesEverythingOption);
        }
    }

    bool matches(const RowView& row) const override
    {
        const QVariant v = row[field_];
        const bool null = !v.isValid();
        // The two null tests come before the general null rule, which would otherwise answer false
        // for both.
        if (op_ == Op::IsNull)
            return null;
        if (op_ == Op::NotNull)
            return !null;
        // A null on either side makes a comparison false, "<>" included: a null FORM_NO matches
        // neither FORM_NO = 21 nor FORM_NO <> 21.
        if (null || !literal_.isValid())
            return false;
        // LIKE works on the text form of the value, so the number 21 matches '2?'.
        if (op_ == Op::Like)
            return like_.match(v.toString()).hasMatch();
        int c = 0;
        // The field's type decides how to compare. A numeric field turns a quoted literal into a
        // number, so FORM_NO = ' 21 ' finds 21; text that is no number differs from every number,
        // so just "<>" holds.
        if (isNumberLike(v)) {
            bool ok = false;
            const double lit = isNumberLike(literal_) ? numberOf(literal_) : literal_.toString().trimmed().toDouble(&ok);
            if (!isNumberLike(literal_) && !ok)
                return op_ == Op::Ne;
            const double d = numberOf(v);
            c = d < lit ? -1 : (d > lit ? 1 : 0);
        } else {
            // A text field meets a numeric literal as text here, so "021" does not equal 21.
            c = compareValues(v, literal_);
        }
        switch (op_) {
        case Op::Eq: return c == 0;
        case Op::Ne: return c != 0;
        case Op::Lt: return c < 0;
        case Op::Gt: return c > 0;
        case Op::Le: return c <= 0;
        case Op::Ge: return c >= 0;
        default: return false;
        }
    }

private:
    int field_;
    Op op_;
    QVariant literal_;
    QRegularExpression like_;
};

class Junction : public RowPredicate {
public:
    Junction(bool isAnd, std::shared_ptr<RowPredicate> a, std::shared_ptr<RowPredicate> b)
        : and_(isAnd), a_(std::move(a)), b_(std::move(b)) {}
    bool matches(const RowView& row) const override
    {
        // The right side is not evaluated when the left side already decides the result.
        return and_ ? (a_->matches(row) && b_->matches(row)) : (a_->matches(row) || b_->matches(row));
    }

private:
    bool and_;
    std::shared_ptr<RowPredicate> a_, b_;
};

class Negation : public RowPredicate {
public:
    explicit Negation(std::shared_ptr<RowPredicate> p) : p_(std::move(p)) {}
    // Plain two-valued negation: a comparison that is false because the field is null becomes true
    // under NOT.
    bool matches(const RowView& row) const override { return !p_->matches(row); }

private:
    std::shared_ptr<RowPredicate> p_;
};

// Each reading method starts at i_ and leaves it behind what it has read. The field list is held
// by reference, so it has to live as long as the parser, but the returned predicate does not refer
// to it.
class Parser {
public:
    Parser(const QString& text, const std::vector<Field>& fields) : s_(text), fields_(fields) {}

    std::shared_ptr<RowPredicate> parse()
    {
        auto p = orExpr();
        skipSpace();
        // Text left over after a complete condition is an error, as in "FORM_NO = 21)"; otherwise
        // the rest would be dropped silently.
        if (i_ < s_.size())
            fail();
        return p;
    }

private:
    [[noreturn]] void fail() const
    {
        throw DbError(QStringLiteral("The condition \"%1\" cannot be read.").arg(s_));
    }

    void skipSpace()
    {
        while (i_ < s_.size() && s_[i_].isSpace())
            ++i_;
    }

    // Moves past the word on a match; otherwise it has skipped blanks at most, so the caller can
    // try something else.
    bool keyword(const char* word)
    {
        skipSpace();
        const QString w = QString::fromLatin1(word);
        if (s_.mid(i_, w.size()).compare(w, Qt::CaseInsensitive) != 0)
            return false;
        const int end = i_ + int(w.size());
        // The word has to end here, so that a field such as ORDER_NO or NOT_USED is not taken for
        // OR or NOT.
        if (end < s_.size() && (s_[end].isLetterOrNumber() || s_[end] == '_'))
            return false;
        i_ = end;
        return true;
    }

    std::shared_ptr<RowPredicate> orExpr()
    {
        auto left = andExpr();
        // AND binds tighter because both operands come from andExpr: a OR b AND c is read as a OR
        // (b AND c). Equal operators group from the left.
        while (keyword("OR"))
            left = std::make_shared<Junction>(false, left, andExpr());
        return left;
    }

    std::shared_ptr<RowPredicate> andExpr()
    {
        auto left = factor();
        while (keyword("AND"))
            left = std::make_shared<Junction>(true, left, factor());
        return left;
    }

    std::shared_ptr<RowPredicate> factor()
    {
        skipSpace();
        if (i_ < s_.size() && s_[i_] == '(') {
            ++i_;
            auto inner = orExpr();
            skipSpace();
            if (i_ >= s_.size() || s_[i_] != ')')
                fail();
            ++i_;
            return inner;
        }
        // NOT applies to the next factor alone, so NOT a AND b means (NOT a) AND b; brackets widen
        // its reach.
        if (keyword("NOT"))
            return std::make_shared<Negation>(factor());
        const int field = identifier();
        if (keyword("IS")) {
            const bool negate = keyword("NOT");
            if (!keyword("NULL"))
                fail();
            return std::make_shared<Comparison>(field, negate ? Op::NotNull : Op::IsNull, QVariant());
        }
        const Op op = comparison();
        QVariant lit = literal();
        // "= NULL" and "<> NULL" are turned into null tests, since Comparison answers false for a
        // null literal.
        if (!lit.isValid() && op == Op::Eq)
            return std::make_shared<Comparison>(field, Op::IsNull, lit);
        if (!lit.isValid() && op == Op::Ne)
            return std::make_shared<Comparison>(field, Op::NotNull, lit);
        return std::make_shared<Comparison>(field, op, lit);
    }

    int identifier()
    {
        skipSpace();
        QString name;
        // Brackets allow names with blanks or names that look like keywords.
        if (i_ < s_.size() && s_[i_] == '[') {
            const int close = int(s_.indexOf(']', i_));
            if (close < 0)
                fail();
            name = s_.mid(i_ + 1, close - i_ - 1);
            i_ = close + 1;
        } else {
            while (i_ < s_.size() && (s_[i_].isLetterOrNumber() || s_[i_] == '_' || s_[i_] == '.'))
                name += s_[i_++];
        }
        // Drops a table prefix, so T.FORM_NO is looked up as FORM_NO.
        if (name.contains('.'))
            name = name.section('.', -1);
        for (size_t f = 0; f < fields_.size(); ++f)
            if (fields_[f].name.compare(name, Qt::CaseInsensitive) == 0)
                return int(f);
        throw DbError(QStringLiteral("The condition \"%1\" names %2, which is not a field of the recordset.")
                          .arg(s_, name));
    }

    Op comparison()
    {
        skipSpace();
        if (keyword("LIKE"))
            return Op::Like;
        // The two-character operators stand before their one-character beginnings. With ">" first,
        // ">= 110" would leave "= 110" to be read as the literal.
        static const std::pair<const char*, Op> ops[] = {{"<>", Op::Ne}, {"!=", Op::Ne}, {"<=", Op::Le},
                                                         {">=", Op::Ge}, {"=", Op::Eq},  {"<", Op::Lt},
                                                         {">", Op::Gt}};
        for (const auto& [text, op] : ops) {
            const QString t = QString::fromLatin1(text);
            if (s_.mid(i_, t.size()) == t) {
                i_ += int(t.size());
                return op;
            }
        }
        fail();
    }

    QVariant literal()
    {
        skipSpace();
        if (i_ >= s_.size())
            fail();
        const QChar c = s_[i_];
        if (c == '\'' || c == '"' || c == '#') {
            const QChar close = c;
            QString text;
            ++i_;
            while (true) {
                if (i_ >= s_.size())
                    fail();
                if (s_[i_] == close) {
                    // A doubled quote stands for one quote inside the text: 'O''Neil' gives
                    // O'Neil. Dates between # signs have no such rule.
                    if (close != '#' && i_ + 1 < s_.size() && s_[i_ + 1] == close) {
                        text += close;
                        i_ += 2;
                        continue;
                    }
                    ++i_;
                    break;
                }
                text += s_[i_++];
            }
            if (close == '#') {
                // Tries date with time, then the date alone at midnight, then the stored form;
                // #3/5/2024# gives 5 March 2024, 00:00.
                QDateTime dt = QDateTime::fromString(text, "M/d/yyyy H:mm:ss");
                if (!dt.isValid())
                    dt = QDateTime(QDate::fromString(text, "M/d/yyyy"), QTime(0, 0));
                if (!dt.isValid())
                    dt = dateFromStorage(text);
                if (!dt.isValid())
                    fail();
                return dt;
            }
            return text;
        }
        if (keyword("NULL"))
            return {};
        if (keyword("TRUE"))
            return QVariant(true);
        if (keyword("FALSE"))
            return QVariant(false);
        QString number;
        while (i_ < s_.size() && (s_[i_].isDigit() || s_[i_] == '.' || s_[i_] == '-' || s_[i_] == '+' ||
                                  s_[i_] == 'e' || s_[i_] == 'E'))
            number += s_[i_++];
        bool ok = false;
        const double d = number.toDouble(&ok);
        if (!ok)
            fail();
        return d;
    }

    QString s_;
    int i_ = 0;
    const std::vector<Field>& fields_;
};

} // namespace

std::shared_ptr<RowPredicate> RowPredicate::parse(const QString& text, const std::vector<Field>& fields)
{
    return Parser(text, fields).parse();
}

int compareValues(const QVariant& a, const QVariant& b)
{
    const bool na = !a.isValid(), nb = !b.isValid();
    // Two nulls are equal, which keeps the order consistent for sorting.
    if (na || nb)
        return na == nb ? 0 : (na ? -1 : 1);
    if (isNumberLike(a) && isNumberLike(b)) {
        const double x = numberOf(a), y = numberOf(b);
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    // One date is enough to compare by time; the other side is then read from its stored text
    // form.
    if (a.typeId() == QMetaType::QDateTime || b.typeId() == QMetaType::QDateTime) {
        const QDateTime x = a.typeId() == QMetaType::QDateTime ? a.toDateTime() : dateFromStorage(a.toString());
        const QDateTime y = b.typeId() == QMetaType::QDateTime ? b.toDateTime() : dateFromStorage(b.toString());
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    // The result may be any negative or positive number, so callers have to test its sign and not
    // for -1 or 1.
    return a.toString().compare(b.toString(), Qt::CaseInsensitive);
}
