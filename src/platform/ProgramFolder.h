#pragma once

#include <QString>

// The program's folder: where the executable lies, beside Data, Import,
// Export, Help and components. Tests point it at a folder of their own.
class ProgramFolder {
public:
    static QString path();
    static void use(const QString& folder);
};
