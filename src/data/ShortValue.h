#pragma once

#include <QString>

// A value as a message quotes it: at most its first 60 characters, followed
// by "..." when it is longer.
QString shortValue(const QString& value);
