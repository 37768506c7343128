/*
 * Answers the folder given to use(), or the executable's own while none is set; an empty string
 * lifts the override.
 */
#include "platform/ProgramFolder.h"

#include <QCoreApplication>

namespace {
QString& overridden()
{
    static QString folder;
    return folder;
}
}

QString ProgramFolder::path()
{
    if (!overridden().isEmpty())
        return overridden();
    return QCoreApplication::applicationDirPath();
}

void ProgramFolder::use(const QString& folder)
{
    overridden() = folder;
}
