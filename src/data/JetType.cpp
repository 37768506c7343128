/*
 * Turns a column's declared type into a JetType and forces incoming values into that type before
 * they are stored. coerceToJetType is the hub: it settles null and blank input first, then sends
 * numbers through toNumber and dates through dateFromStorage. A value that does not fit ends in a
 * DbError that names the column. Stored dates are read digit by digit first, and Qt's slower
 * format parser runs just when that attempt gives no valid date.
 */
#include "data/JetType.h"

#include "data/DbError.h"
#include "data/ShortValue.h"

#include <QDateTime>
#include <QRegularExpression>
#include <cmath>
#include <limits>

JetType jetTypeFromDeclaration(const QString& declaredType)
{
    const QString d = declaredType.trimmed().toUpper();
    // Searched as a substring because a length may follow the name: "varchar(20)" gives Text. The
    // names below are compared whole after trimming and upper-casing. Note that INTEGER is the
    // 16-bit type here, while INT is the 32-bit Long.
    if (d.contains("TEXT") || d.contains("CHAR"))
        return d.startsWith("LONGTEXT") || d == "MEMO" ? JetType::Memo : JetType::Text;
    if (d == "BYTE") return JetType::Byte;
    if (d == "INTEGER" || d == "SHORT" || d == "SMALLINT") return JetType::Integer;
    if (d == "LONG" || d == "INT") return JetType::Long;
    if (d == "COUNTER" || d == "AUTOINCREMENT") return JetType::Counter;
    if (d == "SINGLE" || d == "REAL") return JetType::Single;
    if (d == "DOUBLE" || d == "FLOAT") return JetType::Double;
    if (d == "CURRENCY" || d == "MONEY") return JetType::Currency;
    if (d == "DATETIME" || d == "DATE") return JetType::DateTime;
    if (d == "YESNO" || d == "BIT") return JetType::YesNo;
    // Unknown makes coerceToJetType hand a non-blank value back unconverted.
    return JetType::Unknown;
}

int jetTextSize(const QString& declaredType)
{
    // Static, so the pattern is compiled once. "TEXT( 50 )" gives 50; without a bracketed number
    // the result is 0, which coerceToJetType takes as no limit.
    static const QRegularExpression re(R"(\(\s*(\d+)\s*\))");
    const auto m = re.match(declaredType);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

bool isNumeric(JetType t)
{
    switch (t) {
    case JetType::Byte: case JetType::Integer: case JetType::Long: case JetType::Counter:
    case JetType::Single: case JetType::Double: case JetType::Currency:
        return true;
    default:
        return false;
    }
}

QString jetTypeName(JetType t)
{
    switch (t) {
    case JetType::Byte: return "Byte";
    case JetType::Integer: return "Integer";
    case JetType::Long: return "Long";
    case JetType::Counter: return "AutoNumber";
    case JetType::Single: return "Single";
    case JetType::Double: return "Double";
    case JetType::Currency: return "Currency";
    case JetType::DateTime: return "Date/Time";
    case JetType::YesNo: return "Yes/No";
    case JetType::Text: return "Text";
    case JetType::Memo: return "Memo";
    case JetType::Unknown: return "Value";
    }
    return "Value";
}

namespace {

// The number written by the ASCII digits t[from] .. t[from + count - 1].
template <typename Char>
int digitsAt(const Char* t, int from, int count)
{
    // Does no checking of its own, so follows() must have accepted the text first. "2024" builds
    // up as 2, 20, 202, 2024.
    int v = 0;
    for (int i = from; i < from + count; ++i)
        v = v * 10 + int(t[i] - '0');
    return v;
}

// Whether t[0] .. t[size - 1] follow the pattern, '9' standing for an ASCII digit.
template <typename Char>
bool follows(const Char* t, qsizetype size, const char* pattern)
{
    // The loop is bounded by the text, not the pattern, so size must not exceed the pattern's
    // length. A shorter text is matched against the pattern's beginning.
    for (qsizetype i = 0; i < size; ++i) {
        const bool digit = t[i] >= '0' && t[i] <= '9';
        if (pattern[i] == '9' ? !digit : t[i] != pattern[i])
            return false;
    }
    return true;
}

// The two stored forms, "yyyy-MM-dd HH:mm:ss" and "yyyy-MM-dd", read digit by
// digit; an invalid QDateTime for any other text or an impossible date or time.
template <typename Char>
QDateTime storedForm(const Char* t, qsizetype size)
{
    // Besides sorting out other forms early, this keeps follows() inside its 19-character pattern;
    // with 10 characters just the date part is compared.
    if (size != 10 && size != 19)
        return {};
    if (!follows(t, size, "9999-99-99 99:99:99"))
        return {};
    const QDate date(digitsAt(t, 0, 4), digitsAt(t, 5, 2), digitsAt(t, 8, 2));
    const QTime time = size == 10 ? QTime(0, 0) : QTime(digitsAt(t, 11, 2), digitsAt(t, 14, 2), digitsAt(t, 17, 2));
    if (!date.isValid() || !time.isValid()) // QDateTime would read a bad time as midnight
        return {};
    return QDateTime(date, time);
}

// Qt's format parser: the reference for texts outside the two forms.
QDateTime parseByFormat(const QString& text)
{
    QDateTime dt = QDateTime::fromString(text, "yyyy-MM-dd HH:mm:ss");
    // An invalid QDate makes the QDateTime invalid too, so text that fits neither format is
    // reported as invalid rather than as some midnight.
    if (!dt.isValid())
        dt = QDateTime(QDate::fromString(text, "yyyy-MM-dd"), QTime(0, 0));
    return dt;
}

} // namespace

QDateTime dateFromStorage(const QString& text)
{
    // Reads the string's own UTF-16 buffer in place, avoiding a conversion; text outlives the
    // call, so the pointer stays good.
    const QDateTime dt = storedForm(reinterpret_cast<const char16_t*>(text.utf16()), text.size());
    return dt.isValid() ? dt : parseByFormat(text);
}

QDateTime dateFromStorage(const char* utf8, qsizetype size)
{
    // The length is passed along, so no terminating zero is needed. A non-ASCII byte fails the
    // digit test and leads to the fallback.
    const QDateTime dt = storedForm(utf8, size);
    return dt.isValid() ? dt : parseByFormat(QString::fromUtf8(utf8, size));
}

namespace {

[[noreturn]] void refuse(const QVariant& v, JetType type, const QString& column)
{
    throw DbError(QStringLiteral("The value \"%1\" does not fit column %2 (%3).")
                      .arg(shortValue(v.toString()), column, jetTypeName(type)));
}

bool isTextual(const QVariant& v)
{
    return v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QByteArray;
}

double toNumber(const QVariant& v, JetType type, const QString& column)
{
    // True counts as -1, not the 1 that QVariant would give, so a Boolean put into a Long column
    // becomes -1.
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? -1.0 : 0.0;
    bool ok = false;
    const double d = isTextual(v) ? v.toString().trimmed().toDouble(&ok) : v.toDouble(&ok);
    // The finite test matters because Qt parses "inf" and "nan" successfully.
    if (!ok || !std::isfinite(d))
        refuse(v, type, column);
    return d;
}

QVariant wholeNumber(const QVariant& v, JetType type, const QString& column, double lo, double hi)
{
    const double d = std::nearbyint(toNumber(v, type, column)); // banker's rounding, as the original
    // The range is tested after rounding and before the cast, since casting an out-of-range double
    // to int is undefined. For Byte, 255.4 rounds to 255 and passes, while 255.5 rounds to 256 and
    // is refused.
    if (d < lo || d > hi)
        refuse(v, type, column);
    return QVariant(static_cast<int>(d));
}

} // namespace

QVariant coerceToJetType(const QVariant& value, JetType type, int textSize, const QString& column)
{
    if (!value.isValid() || value.isNull())
        return {};
    // Applies to Unknown columns as well; Text and Memo keep blank text as it is.
    if (type != JetType::Text && type != JetType::Memo && isTextual(value) && value.toString().trimmed().isEmpty())
        return {};
    switch (type) {
    case JetType::Byte: return wholeNumber(value, type, column, 0, 255);
    case JetType::Integer: return wholeNumber(value, type, column, -32768, 32767);
    case JetType::Long:
    case JetType::Counter:
        return wholeNumber(value, type, column, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    case JetType::Single: {
        const double d = toNumber(value, type, column);
        // Checked before narrowing, because a double beyond float's range has no defined float
        // value. The result is widened again but keeps float precision.
        if (std::fabs(d) > std::numeric_limits<float>::max())
            refuse(value, type, column);
        return QVariant(static_cast<double>(static_cast<float>(d)));
    }
    case JetType::Double: return QVariant(toNumber(value, type, column));
    // Keeps four decimals, halves going away from zero: 1.23456 becomes 12345.6, then 12346, then
    // 1.2346.
    case JetType::Currency: return QVariant(std::round(toNumber(value, type, column) * 10000.0) / 10000.0);
    case JetType::YesNo:
        if (isTextual(value)) {
            const QString t = value.toString().trimmed().toLower();
            if (t == "true" || t == "yes" || t == "-1" || t == "1") return QVariant(true);
            if (t == "false" || t == "no" || t == "0") return QVariant(false);
            // refuse() does not return, so unrecognised text, even a number such as "2", never
            // reaches the numeric test below.
            refuse(value, type, column);
        }
        return QVariant(toNumber(value, type, column) != 0.0);
    case JetType::DateTime: {
        if (value.typeId() == QMetaType::QDateTime) return value;
        if (value.typeId() == QMetaType::QDate) return QVariant(QDateTime(value.toDate(), QTime(0, 0)));
        const QString t = value.toString().trimmed();
        QDateTime dt = dateFromStorage(t);
        if (!dt.isValid()) {
            // Second chance for month-first dates: "3/7/2024" is 7 March at midnight.
            const QDate d = QDate::fromString(t, "M/d/yyyy");
            if (d.isValid()) dt = QDateTime(d, QTime(0, 0));
        }
        if (!dt.isValid())
            refuse(value, type, column);
        return QVariant(dt);
    }
    case JetType::Text:
    case JetType::Memo: {
        // Booleans are spelled "True" and "False", where QVariant would write them in lower case.
        const QString t = value.typeId() == QMetaType::Bool ? (value.toBool() ? "True" : "False") : value.toString();
        // Text that is too long is refused, not cut. The length counts UTF-16 units, and Memo has
        // no limit.
        if (type == JetType::Text && textSize > 0 && t.size() > textSize)
            throw DbError(QStringLiteral("The text \"%1\" is longer than the %2 characters column %3 holds.")
                              .arg(shortValue(t)).arg(textSize).arg(column));
        return QVariant(t);
    }
    case JetType::Unknown: return value;
    }
    return value;
}
