/*
 * Keeps string settings in the "Setting" group of one INI file. Each call opens its own QSettings
 * on filePath(), so a path given to useFile() holds from the next call on, and an empty path
 * brings the default back.
 */
#include "platform/SettingsStore.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>

namespace {
const char* const kGroup = "Setting";

QString& overridePath()
{
    static QString path;
    return path;
}

QString defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/VKW-TKM/VKW-TKM.ini";
}
}

QString SettingsStore::filePath()
{
    return overridePath().isEmpty() ? defaultPath() : overridePath();
}

void SettingsStore::useFile(const QString& path)
{
    overridePath() = path;
}

std::optional<QString> SettingsStore::get(const QString& key)
{
    QSettings s(filePath(), QSettings::IniFormat);
    s.beginGroup(kGroup);
    if (!s.contains(key))
        return std::nullopt;
    return s.value(key).toString();
}

void SettingsStore::set(const QString& key, const QString& value)
{
    {
        QSettings s(filePath(), QSettings::IniFormat);
        s.beginGroup(kGroup);
        s.setValue(key, value);
        // Puts the file on disk now, so that it exists when its permissions are narrowed below.
        s.sync();
    }
    QFile::setPermissions(filePath(), QFile::ReadOwner | QFile::WriteOwner);
}

void SettingsStore::remove(const QString& key)
{
    QSettings s(filePath(), QSettings::IniFormat);
    s.beginGroup(kGroup);
    s.remove(key);
}
