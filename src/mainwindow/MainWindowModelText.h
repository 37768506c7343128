/*
 * Reads recordset values so that an invalid one becomes empty text or counts as not selected, and
 * "yes" counts in upper or lower case.
 */
#pragma once

#include "data/Recordset.h"

#include <QString>
#include <QVariant>

// Small readers the main window model's files share.
namespace MainWindowModelText {
inline const QString kPleaseWait = QStringLiteral("Please wait...");

inline QString text(const Recordset& rs, const QString& field)
{
    const QVariant v = rs.value(field);
    return v.isValid() ? v.toString() : QString();
}

inline bool isSelected(const QVariant& v)
{
    return v.isValid() && v.toString().toUpper() == "YES";
}
}
