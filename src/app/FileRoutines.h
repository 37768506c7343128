#pragma once

#include <QString>

// True when the file cannot be opened for reading with a lock that keeps
// others out: it is missing, unreadable, or another holder has it locked.
bool FileIsLocked(const QString& path);
