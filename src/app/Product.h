#pragma once

#include <QString>

// The product's title, used on every message box.
inline const QString kProductTitle = QStringLiteral("Tallyroll");

// The version text: major, ".", then minor and revision written together
// (version 3.1.8 gives "3.18").
QString versionText();
