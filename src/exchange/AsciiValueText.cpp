/*
 * Turns field values into file text through CertKeyText, and file text back into typed values,
 * trying two fixed date forms before the general conversion.
 */
#include "exchange/AsciiValueText.h"

#include "framework/CertKeyText.h"

#include <QDateTime>

QString AsciiValueText::write(const QVariant& value, JetType type)
{
    return CertKeyText::valueText(value, type);
}

QVariant AsciiValueText::read(const QString& text, const Field& field)
{
    if (text.isEmpty())
        return {};
    if (field.type == JetType::DateTime) {
        for (const char* form : {"M/d/yyyy h:mm:ss AP", "M/d/yyyy"}) {
            const QDateTime dt = QDateTime::fromString(text.trimmed(), QString::fromLatin1(form));
            if (dt.isValid())
                return dt;
        }
    }
    // Date text in neither form also ends up here.
    return coerceToJetType(text, field.type, field.textSize, field.name);
}
