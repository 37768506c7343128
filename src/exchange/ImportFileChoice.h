#pragma once

#include <QString>
#include <optional>

class QLineEdit;

// The file choice of the import windows: a file-open dialog in the Import
// folder; the chosen path goes into the window's path box. Nothing when the
// user cancelled or the file is missing (which the user is told).
class ImportFileChoice {
public:
    static std::optional<QString> choose(const QString& title, const QString& filter, QLineEdit* pathBox);
};
