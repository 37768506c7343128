/*
 * Looks the setting up on every call and keeps nothing between calls.
 */
#include "exchange/ExportPassword.h"

#include "platform/SettingsStore.h"

QString exportDatabasePassword()
{
    const auto stored = SettingsStore::get(QStringLiteral("ExportPassword"));
    return stored && !stored->isEmpty() ? *stored : QStringLiteral("XJQ");
}
