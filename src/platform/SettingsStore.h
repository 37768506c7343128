#pragma once

#include <QString>
#include <optional>

// The per-user settings store: application "VKW-TKM", section "Setting",
// kept as an INI file readable by its owner only.
class SettingsStore {
public:
    // Absent key: empty optional. A present but empty value: empty text.
    static std::optional<QString> get(const QString& key);
    static void set(const QString& key, const QString& value);
    static void remove(const QString& key);

    // The file in use; tests point the store at a file of their own.
    static QString filePath();
    static void useFile(const QString& path);
};
