/*
 * Truncates an existing file; returns false when the open fails.
 */
#include "platform/OwnerOnlyFile.h"

#include <QFile>

bool openOwnerOnly(QFile& file)
{
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}
