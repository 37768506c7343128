#include "framework/CertKeyText.h"

#include "data/DbError.h"
#include "data/Recordset.h"

#include "framework/clsMyCRC32.h"

#include <QStringList>
#include <charconv>
#include <cmath>

namespace {

void appendInt(QByteArray& out, long long v)
{
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, r.ptr - buf);
}

void appendTwoDigits(QByteArray& out, int v)
{
    out += char('0' + v / 10);
    out += char('0' + v % 10);
}

void appendTime(QByteArray& out, const QTime& t)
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

void appendNumber(QByteArray& out, double value, int significantDigits)
{
    if (value == 0.0) {
        out += '0';
        return;
    }
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, significantDigits);
    for (char* p = buf; p < r.ptr; ++p)
        if (*p == 'e')
            *p = 'E'; // exponents as the original wrote them: 1.234568E+07
    out.append(buf, r.ptr - buf);
}

void appendCurrency(QByteArray& out, double value)
{
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, std::round(value * 10000.0) / 10000.0, std::chars_format::fixed, 4);
    const char* end = r.ptr;
    while (end[-1] == '0')
        --end;
    if (end[-1] == '.')
        --end;
    if (end - buf == 2 && buf[0] == '-' && buf[1] == '0')
        out += '0';
    else
        out.append(buf, end - buf);
}

void appendDate(QByteArray& out, const QDateTime& value)
{
    const QDate d = value.date();
    const QTime t = value.time();
    if (d == QDate(1899, 12, 30)) {
        appendTime(out, t);
        return;
    }
    appendInt(out, d.month());
    out += '/';
    appendInt(out, d.day());
    out += '/';
    appendInt(out, d.year());
    if (t != QTime(0, 0)) {
        out += ' ';
        appendTime(out, t);
    }
}

} // namespace

QString CertKeyText::numberText(double value, int significantDigits)
{
    QByteArray out;
    appendNumber(out, value, significantDigits);
    return QString::fromLatin1(out);
}

QString CertKeyText::currencyText(double value)
{
    QByteArray out;
    appendCurrency(out, value);
    return QString::fromLatin1(out);
}

QString CertKeyText::dateText(const QDateTime& value)
{
    QByteArray out;
    appendDate(out, value);
    return QString::fromLatin1(out);
}

void CertKeyText::appendValue(QByteArray& out, const QVariant& value, JetType type)
{
    if (!value.isValid() || value.isNull())
        return;
    if (type == JetType::Unknown)
        type = typeOfValue(value);
    switch (type) {
    case JetType::Byte: case JetType::Integer: case JetType::Long: case JetType::Counter:
        appendInt(out, value.toLongLong());
        return;
    case JetType::Single: appendNumber(out, double(value.toFloat()), 7); return;
    case JetType::Double: appendNumber(out, value.toDouble(), 15); return;
    case JetType::Currency: appendCurrency(out, value.toDouble()); return;
    case JetType::YesNo:
        out += (value.typeId() == QMetaType::Bool ? value.toBool() : value.toDouble() != 0.0) ? "True" : "False";
        return;
    case JetType::DateTime:
        appendDate(out, value.typeId() == QMetaType::QDate ? QDateTime(value.toDate(), QTime(0, 0)) : value.toDateTime());
        return;
    case JetType::Text: case JetType::Memo: case JetType::Unknown:
        break;
    }
    out += clsMyCRC32::toAnsi(value.toString());
}

QString CertKeyText::valueText(const QVariant& value, JetType type)
{
    if (type == JetType::Text || type == JetType::Memo ||
        (type == JetType::Unknown && typeOfValue(value) == JetType::Text))
        return value.isValid() && !value.isNull() ? value.toString() : QString();
    QByteArray out;
    appendValue(out, value, type);
    return QString::fromLatin1(out);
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
            text += valueText(rs.value(f), rs.field(f).type);
    }
    return text;
}

QByteArray CertKeyText::recordAnsi(const Recordset& rs, const Plan& plan, const QString& replacement)
{
    QByteArray out;
    out.reserve(int(plan.fields.size()) * 8);
    for (const int f : plan.fields) {
        if (f == plan.replaced)
            out += clsMyCRC32::toAnsi(replacement);
        else
            appendValue(out, rs.value(f), rs.field(f).type);
    }
    return out;
}
