#pragma once

#include <QString>

// The stored "Period" value as last read or chosen: "1", "2", "3", "PY_P2"
// or "PY_ANNUAL"; a value starting with "PY" marks prior-year corrected mode.
QString& periodSettingText();

// Reads "Period" and "BasePath" into the global parameter object.
void ReadSettings();
// Stores "BasePath" and "Period" from the global parameter object.
void SaveSettings();
// Sets and returns the global object's PeriodText: "P-1", "P-2", "Annual" or "".
QString getPeriodText();
// The display text of a period number.
QString periodText(int period);
