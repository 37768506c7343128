#include "framework/CertKeyText.h"

#include "data/DbError.h"
#include "data/Recordset.h"

#include <QStringList>
#include <cmath>

namespace {

QString timeText(const QTime& t)
{
    const int h12 = t.hour() % 12 == 0 ? 12 : t.hour() % 12;
    return QStringLiteral("%1:%2:%3 %4")
        .arg(h12)
        .arg(t.minute(), 2, 10, QChar('0'))
        .arg(t.second(), 2, 10, QChar('0'))
        .arg(t.hour() < 12 ? "AM" : "PM");
}

// "1.234568e+07" becomes "1.234568E+07", as the original wrote exponents.
QString exponentStyle(QString s)
{
    const int e = s.indexOf('e');
    if (e < 0)
        return s;
    s[e] = 'E';
    return s;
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

} // namespace

QString CertKeyText::numberText(double value, int significantDigits)
{
    if (value == 0.0)
        return QStringLiteral("0");
    return exponentStyle(QString::number(value, 'g', significantDigits));
}

QString CertKeyText::currencyText(double value)
{
    QString s = QString::number(std::round(value * 10000.0) / 10000.0, 'f', 4);
    while (s.endsWith('0'))
        s.chop(1);
    if (s.endsWith('.'))
        s.chop(1);
    return s == "-0" ? QStringLiteral("0") : s;
}

QString CertKeyText::dateText(const QDateTime& value)
{
    const QDate d = value.date();
    const QTime t = value.time();
    if (d == QDate(1899, 12, 30))
        return timeText(t);
    const QString day = QStringLiteral("%1/%2/%3").arg(d.month()).arg(d.day()).arg(d.year());
    return t == QTime(0, 0) ? day : day + ' ' + timeText(t);
}

QString CertKeyText::valueText(const QVariant& value, JetType type)
{
    if (!value.isValid() || value.isNull())
        return {};
    if (type == JetType::Unknown)
        type = typeOfValue(value);
    switch (type) {
    case JetType::Byte: case JetType::Integer: case JetType::Long: case JetType::Counter:
        return QString::number(value.toLongLong());
    case JetType::Single: return numberText(double(value.toFloat()), 7);
    case JetType::Double: return numberText(value.toDouble(), 15);
    case JetType::Currency: return currencyText(value.toDouble());
    case JetType::YesNo:
        return value.typeId() == QMetaType::Bool ? (value.toBool() ? "True" : "False")
                                                  : (value.toDouble() != 0.0 ? "True" : "False");
    case JetType::DateTime:
        return value.typeId() == QMetaType::QDate ? dateText(QDateTime(value.toDate(), QTime(0, 0)))
                                                  : dateText(value.toDateTime());
    case JetType::Text: case JetType::Memo: case JetType::Unknown:
        break;
    }
    return value.toString();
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
