#pragma once

#include <QString>
#include <QStringList>
#include <ostream>

// Lets test messages and failed comparisons show Qt texts.
inline std::ostream& operator<<(std::ostream& os, const QString& s)
{
    return os << s.toStdString();
}

inline void PrintTo(const QStringList& list, std::ostream* os)
{
    *os << list.join(QStringLiteral(", ")).toStdString();
}
