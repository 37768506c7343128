#pragma once

#include <QString>

// A chosen file name with the extension its file filter names ("*.txt" of
// "Text (*.txt)|*.txt") when the name has none; other names stay as chosen.
QString withFilterSuffix(const QString& path, const QString& filter);
