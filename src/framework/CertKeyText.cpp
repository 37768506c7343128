#include "framework/CertKeyText.h"

#include "data/DbError.h"
#include "data/Recordset.h"

#include "framework/DecimalText.h"
#include "framework/clsMyCRC32.h"

#include <QStringList>
#include <charconv>

namespace {

void appendInt(std::string& out, long long v)
{
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, size_t(r.ptr - buf));
}

void appendTwoDigits(std::string& out, int v)
{
    out += char('0' + v / 10);
    out += char('0' + v % 10);
}

void appendTime(std::string& out, const QTime& t)
{
    appendInt(out, t.hour() % 12 == 0 ? 12 : t.hour() % 12);
    out += ':';
    appendTwoDigits(out, t.minute());
    out += ':';
    appendTwoDigits(out, t.second());
    out += t.hour() < 12 ? " AM" : " PM";
}

JetType typeOfValue(const QVariant& v)
{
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

void appendDate(std::string& out, const QDateTime& value)
{
    static const QDate zeroDate(1899, 12, 30);
    const QDate d = value.date();
    const QTime t = value.time();
    if (d == zeroDate) {
        appendTime(out, t);
        return;
    }
    int year = 0, month = 0, day = 0;
    d.getDate(&year, &month, &day);
    appendInt(out, month);
    out += '/';
    appendInt(out, day);
    out += '/';
    appendInt(out, year);
    if (t.msecsSinceStartOfDay() != 0) {
        out += ' ';
        appendTime(out, t);
    }
}

template <typename T> const T& held(const QVariant& v)
{
    return *static_cast<const T*>(v.constData());
}

QString latin1(const std::string& text)
{
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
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
    std::string out;
    appendDate(out, value);
    return latin1(out);
}

void CertKeyText::appendValue(std::string& out, const QVariant& value, JetType type)
{
    const int typeId = value.typeId();
    if (typeId == QMetaType::UnknownType || value.isNull())
        return;
    if (type == JetType::Unknown)
        type = typeOfValue(value);
    const bool isDouble = typeId == QMetaType::Double;
    switch (type) {
    case JetType::Byte: case JetType::Integer: case JetType::Long: case JetType::Counter:
        appendInt(out, typeId == QMetaType::Int ? held<int>(value) : value.toLongLong());
        return;
    case JetType::Single: DecimalText::appendSingle(out, isDouble ? float(held<double>(value)) : value.toFloat()); return;
    case JetType::Double: DecimalText::appendDouble(out, isDouble ? held<double>(value) : value.toDouble()); return;
    case JetType::Currency: DecimalText::appendCurrency(out, isDouble ? held<double>(value) : value.toDouble()); return;
    case JetType::YesNo:
        out += (typeId == QMetaType::Bool ? held<bool>(value) : value.toDouble() != 0.0) ? "True" : "False";
        return;
    case JetType::DateTime:
        if (typeId == QMetaType::QDateTime)
            appendDate(out, held<QDateTime>(value));
        else
            appendDate(out, typeId == QMetaType::QDate ? QDateTime(value.toDate(), QTime(0, 0)) : value.toDateTime());
        return;
    case JetType::Text: case JetType::Memo: case JetType::Unknown:
        break;
    }
    if (typeId == QMetaType::QString)
        clsMyCRC32::appendAnsi(out, held<QString>(value));
    else
        clsMyCRC32::appendAnsi(out, value.toString());
}

QString CertKeyText::valueText(const QVariant& value, JetType type)
{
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
        if (column == QLatin1String("CERT_KEY"))
            continue;
        const int index = rs.fieldIndex(column);
        if (index < 0)
            throw DbError(QStringLiteral("The rows lack column %1 of their table.").arg(column));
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
    // The current row's values in place: the bookmark is the row's index.
    const std::vector<QVariant>& values = rs.allRows()[size_t(rs.bookmark())].values;
    for (size_t i = 0; i < plan.fields.size(); ++i) {
        const int f = plan.fields[i];
        if (f == plan.replaced)
            clsMyCRC32::appendAnsi(out, replacement);
        else
            appendValue(out, values[size_t(f)], plan.types[i]);
    }
}

QByteArray CertKeyText::recordAnsi(const Recordset& rs, const Plan& plan, const QString& replacement)
{
    std::string out;
    formRecord(out, rs, plan, replacement);
    return QByteArray(out.data(), qsizetype(out.size()));
}
