/*
 * Builds the text of a recordset row by joining its values, without separators, in the order of a
 * Plan. plan maps table columns to recordset fields once; recordText then gives the row as a
 * QString, while formRecord writes it as Windows-1252 bytes through a TextWriter into a reusable
 * buffer. Both paths end in writeValue or its shortcuts for non-text values, so a number or date
 * reads the same in either. Since keys are computed over these texts, a change in formatting
 * changes the keys.
 */
#include "framework/CertKeyText.h"

#include "data/DbError.h"
#include "data/Recordset.h"

#include "framework/DecimalText.h"
#include "framework/clsMyCRC32.h"

#include <QStringList>
#include <algorithm>
#include <charconv>
#include <cstring>

namespace {

// The text of a row, written value by value straight into a buffer that
// keeps its room from row to row.
class TextWriter {
public:
    // Starts behind what the string already holds, so earlier text is kept. While the writer
    // lives, the string may be longer than its written part; the destructor cuts it to size, so
    // read the string only after the writer is gone.
    explicit TextWriter(std::string& text) : text_(text), used_(text.size()) {}
    ~TextWriter() { text_.resize(used_); }
    // Room for n more characters.
    char* room(size_t n)
    {
        // Growth at least doubles the string, with 256 spare bytes for short ones, so that many
        // small writes seldom resize. Resizing can move the buffer: a pointer from an earlier call
        // must not be used after a later one.
        if (used_ + n > text_.size())
            text_.resize(std::max(text_.size() * 2, used_ + n + 256));
        return text_.data() + used_;
    }
    // Room counts as used only once this is called with the end of the written text, which must
    // lie in the latest buffer.
    void wrote(char* end) { used_ = size_t(end - text_.data()); }

private:
    std::string& text_;
    size_t used_;
};

char* writeInt(char* p, long long v)
{
    return std::to_chars(p, p + 24, v).ptr;
}

// A small whole number (a month, a day, a year of our era).
char* writeSmall(char* p, qint64 v)
{
    // The digit steps below handle 0 to 9999 only; a negative or longer number goes to the general
    // routine.
    if (v < 0 || v >= 10000)
        return writeInt(p, v);
    if (v >= 1000)
        *p++ = char('0' + v / 1000);
    if (v >= 100)
        *p++ = char('0' + v / 100 % 10);
    if (v >= 10)
        *p++ = char('0' + v / 10 % 10);
    *p++ = char('0' + v % 10);
    return p;
}

char* writeTwoDigits(char* p, int v)
{
    p[0] = char('0' + v / 10);
    p[1] = char('0' + v % 10);
    return p + 2;
}

char* writeTime(char* p, const QTime& t)
{
    // Twelve-hour clock without a leading zero: hour 0 gives 12 AM, hour 12 gives 12 PM and hour
    // 13 gives 1 PM. Minutes and seconds keep two digits, as in "1:05:09 PM"; fractions of a
    // second are dropped.
    p = writeInt(p, t.hour() % 12 == 0 ? 12 : t.hour() % 12);
    *p++ = ':';
    p = writeTwoDigits(p, t.minute());
    *p++ = ':';
    p = writeTwoDigits(p, t.second());
    std::memcpy(p, t.hour() < 12 ? " AM" : " PM", 3);
    return p + 3;
}

JetType typeOfValue(const QVariant& v)
{
    // Used only where the column's type is unknown. Whole numbers of any listed width count as
    // Long, and a type not listed falls back to text.
    switch (v.typeId()) {
    case QMetaType::Bool: return JetType::YesNo;
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Short: case QMetaType::UShort: case QMetaType::UChar: case QMetaType::Char:
        return JetType::Long;
    case QMetaType::Float: return JetType::Single;
    case QMetaType::Double: return JetType::Double;
    case QMetaType::QDateTime: case QMetaType::QDate: return JetType::DateTime;
    default: return JetType::Text;
    }
}

// Year, month and day of a Julian day in the proleptic Gregorian calendar.
void civilDate(qint64 julianDay, qint64& year, int& month, int& day)
{
    // Counting years from 1 March puts the leap day at the end of a year. Example: Julian day
    // 2451605 gives z = 730485, which is exactly 5 eras of 146097 days, so day, year and month
    // offsets are 0 and the result is 1 March 2000.
    const qint64 z = julianDay - 2440588 + 719468; // days since 0000-03-01
    // Subtracting 146096 first makes the division round down for negative z, where C++ would round
    // toward zero.
    const qint64 era = (z >= 0 ? z : z - 146096) / 146097;
    const qint64 dayOfEra = z - era * 146097;
    // Takes the leap days out before dividing by 365: one per 1460 days, less the one skipped each
    // century, with the last day of the era corrected so that it stays in year 399.
    const qint64 yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const qint64 dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // The month counted from March: 0 is March and 11 is February. January and February therefore
    // belong to the next calendar year, which is why the year gains 1 below.
    const qint64 mp = (5 * dayOfYear + 2) / 153;
    day = int(dayOfYear - (153 * mp + 2) / 5 + 1);
    month = int(mp < 10 ? mp + 3 : mp - 9);
    year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
}

char* writeDate(char* p, const QDateTime& value)
{
    static const qint64 zeroDay = QDate(1899, 12, 30).toJulianDay();
    static const qint64 firstDayOfOurEra = QDate(1, 1, 1).toJulianDay();
    static const QTime midnight(0, 0);
    const QDate d = value.date();
    const QTime t = value.time();
    // Day zero of the platform's date type means a time without a date, so only the time is
    // written; midnight on that day gives "12:00:00 AM".
    if (d.isValid() && d.toJulianDay() == zeroDay)
        return writeTime(p, t);
    qint64 year = 0;
    int month = 0, day = 0;
    // civilDate counts a year 0, which QDate does not have, so earlier dates are split by QDate
    // itself.
    if (d.isValid() && d.toJulianDay() >= firstDayOfOurEra) {
        civilDate(d.toJulianDay(), year, month, day);
    } else {
        int y = 0;
        d.getDate(&y, &month, &day);
        year = y;
    }
    p = writeSmall(p, month);
    *p++ = '/';
    p = writeSmall(p, day);
    *p++ = '/';
    p = writeSmall(p, year);
    // Midnight counts as no time of day: 5 January 2004 gives "1/5/2004", and at 13:05:09
    // "1/5/2004 1:05:09 PM".
    if (t != midnight) {
        *p++ = ' ';
        p = writeTime(p, t);
    }
    return p;
}

template <typename T> const T& held(const QVariant& v)
{
    // Reads the stored object without conversion or check. The caller must have compared the type
    // id with T first.
    return *static_cast<const T*>(v.constData());
}

void writeAnsi(TextWriter& w, QStringView text)
{
    // Room for one byte per UTF-16 unit is asked for, as Windows-1252 is a single-byte encoding.
    w.wrote(clsMyCRC32::writeAnsi(w.room(size_t(text.size())), text));
}

// Whether a value is null: invalid, or flagged null. The types the data
// layer stores hold a value whenever they are valid (it turns flagged values
// into invalid ones), so only other types are asked.
bool isNullValue(const QVariant& value, int typeId)
{
    switch (typeId) {
    case QMetaType::UnknownType: return true;
    case QMetaType::Int: case QMetaType::LongLong: case QMetaType::Double: case QMetaType::Bool:
    case QMetaType::QString: case QMetaType::QDateTime:
        return false;
    default: return value.isNull();
    }
}

void writeYesNo(TextWriter& w, bool yes)
{
    char* p = w.room(5);
    std::memcpy(p, yes ? "True" : "False", yes ? 4 : 5);
    w.wrote(p + (yes ? 4 : 5));
}

// A whole number, a number or a Yes/No written as a column of its own type
// holds it; false, and nothing written, for a column of another type.
bool writeHeld(TextWriter& w, int value, JetType type)
{
    switch (type) {
    case JetType::Byte: case JetType::Integer: case JetType::Long: case JetType::Counter: {
        char* p = w.room(DecimalText::kMaxLength);
        // Twelve characters are enough for a 32-bit int, whose longest text, "-2147483648", has
        // eleven.
        w.wrote(std::to_chars(p, p + 12, value).ptr);
        return true;
    }
    default: return false;
    }
}

bool writeHeld(TextWriter& w, double value, JetType type)
{
    switch (type) {
    // The value is narrowed to float before it is formatted, so the digits are those of a Single.
    case JetType::Single: w.wrote(DecimalText::writeSingle(w.room(DecimalText::kMaxLength), float(value))); return true;
    case JetType::Double: w.wrote(DecimalText::writeDouble(w.room(DecimalText::kMaxLength), value)); return true;
    case JetType::Currency: w.wrote(DecimalText::writeCurrency(w.room(DecimalText::kMaxLength), value)); return true;
    default: return false;
    }
}

bool writeHeld(TextWriter& w, bool value, JetType type)
{
    if (type != JetType::YesNo)
        return false;
    writeYesNo(w, value);
    return true;
}

void writeValue(TextWriter& w, const QVariant& value, JetType type)
{
    const int typeId = value.typeId();
    // A null adds nothing, not even a mark, so it reads the same as an empty text.
    if (isNullValue(value, typeId))
        return;
    if (type == JetType::Unknown)
        type = typeOfValue(value);
    // Shortcut for values whose stored type suits the column. When writeHeld returns false it has
    // written nothing, so falling through to the conversions below cannot write a value twice.
    if ((typeId == QMetaType::Int && writeHeld(w, held<int>(value), type)) ||
        (typeId == QMetaType::Double && writeHeld(w, held<double>(value), type)) ||
        (typeId == QMetaType::Bool && writeHeld(w, held<bool>(value), type)))
        return;
    // This room stays uncounted until wrote is called, so the text cases can leave it unused and
    // ask for their own.
    char* p = w.room(DecimalText::kMaxLength);
    switch (type) {
    case JetType::Byte: case JetType::Integer: case JetType::Long: case JetType::Counter:
        w.wrote(writeInt(p, value.toLongLong()));
        return;
    case JetType::Single:
        w.wrote(DecimalText::writeSingle(p, value.toFloat()));
        return;
    case JetType::Double:
        w.wrote(DecimalText::writeDouble(p, value.toDouble()));
        return;
    case JetType::Currency:
        w.wrote(DecimalText::writeCurrency(p, value.toDouble()));
        return;
    case JetType::YesNo:
        // Any number other than zero is a Yes, so -1 and 1 both give "True".
        writeYesNo(w, value.toDouble() != 0.0);
        return;
    case JetType::DateTime:
        // A stored QDateTime is read in place; a plain QDate is given midnight, which writeDate
        // leaves out.
        if (typeId == QMetaType::QDateTime)
            w.wrote(writeDate(p, held<QDateTime>(value)));
        else
            w.wrote(writeDate(p, typeId == QMetaType::QDate ? QDateTime(value.toDate(), QTime(0, 0)) : value.toDateTime()));
        return;
    case JetType::Text: case JetType::Memo: case JetType::Unknown:
        break;
    }
    if (typeId == QMetaType::QString)
        writeAnsi(w, held<QString>(value));
    else
        writeAnsi(w, value.toString());
}

QString latin1(const std::string& text)
{
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

// A value as the recordset holds it (see RowStore::visit).
void writeRowValue(TextWriter&, std::nullptr_t, JetType) {}

void writeRowValue(TextWriter& w, const QVariant& value, JetType type)
{
    writeValue(w, value, type);
}

template <typename T> void writeRowValue(TextWriter& w, T value, JetType type)
{
    // A value that does not match its column, such as an int in a Currency column, is wrapped in a
    // QVariant and converted by writeValue.
    if (!writeHeld(w, value, type))
        writeValue(w, QVariant(value), type);
}

} // namespace

QString CertKeyText::numberText(double value, int significantDigits)
{
    std::string out;
    if (significantDigits == 15)
        DecimalText::appendDouble(out, value);
    else
        DecimalText::appendRounded(out, value, significantDigits);
    return latin1(out);
}

QString CertKeyText::currencyText(double value)
{
    std::string out;
    DecimalText::appendCurrency(out, value);
    return latin1(out);
}

QString CertKeyText::dateText(const QDateTime& value)
{
    char buf[DecimalText::kMaxLength];
    // writeDate adds no terminator, so the length is taken from the end pointer it returns.
    return QString::fromLatin1(buf, writeDate(buf, value) - buf);
}

void CertKeyText::appendValue(std::string& out, const QVariant& value, JetType type)
{
    TextWriter w(out);
    writeValue(w, value, type);
}

QString CertKeyText::valueText(const QVariant& value, JetType type)
{
    // Text is returned as it is, without a detour through Windows-1252, which could not hold every
    // character. What remains is plain ASCII, so the Latin-1 conversion below loses nothing.
    if (type == JetType::Text || type == JetType::Memo ||
        (type == JetType::Unknown && typeOfValue(value) == JetType::Text))
        return value.isValid() && !value.isNull() ? value.toString() : QString();
    std::string out;
    appendValue(out, value, type);
    return latin1(out);
}

CertKeyText::Plan CertKeyText::plan(const Recordset& rs, const QStringList& tableColumns)
{
    Plan p;
    for (const QString& column : tableColumns) {
        // The key is stored in this column, so it must stay out of the text it is computed from;
        // otherwise keying a row again would give another key.
        if (column == QLatin1String("CERT_KEY"))
            continue;
        const int index = rs.fieldIndex(column);
        if (index < 0)
            throw DbError(QStringLiteral("The rows lack column %1 of their table.").arg(column));
        // Fields and types grow together: position i in one belongs to position i in the other.
        p.fields.push_back(index);
        p.types.push_back(rs.field(index).type);
    }
    return p;
}

QString CertKeyText::recordText(const Recordset& rs, const Plan& plan, const QString& replacement)
{
    QString text;
    text.reserve(int(plan.fields.size()) * 8);
    for (size_t i = 0; i < plan.fields.size(); ++i) {
        const int f = plan.fields[i];
        // plan.replaced is a field index of the recordset, not a position in the plan. Its default
        // of -1 matches no field, so nothing is replaced.
        if (f == plan.replaced)
            text += replacement;
        else
            text += valueText(rs.value(f), plan.types[i]);
    }
    return text;
}

void CertKeyText::formRecord(std::string& out, const Recordset& rs, const Plan& plan, const QString& replacement)
{
    out.clear();
    TextWriter w(out);
    // The bookmark is the current row's index.
    const size_t row = size_t(rs.bookmark());
    for (size_t i = 0; i < plan.fields.size(); ++i) {
        const int f = plan.fields[i];
        // The replacement goes in as text, whatever the declared type of the field.
        if (f == plan.replaced)
            writeAnsi(w, replacement);
        else
            rs.visitRowValue(row, f, [&](const auto& value) { writeRowValue(w, value, plan.types[i]); });
    }
}

QByteArray CertKeyText::recordAnsi(const Recordset& rs, const Plan& plan, const QString& replacement)
{
    std::string out;
    formRecord(out, rs, plan, replacement);
    return QByteArray(out.data(), qsizetype(out.size()));
}
