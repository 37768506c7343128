#pragma once

#include "editcheck/ComponentInterface.h"

#include <QString>
#include <memory>

// Creates calculation and validation objects by class name ("<Name>.clsCalculate",
// "<Name>.clsValidate") from lib<Name>.so in the program's components folder.
// Only a name of letters, digits and underscores is loaded; anything else, a
// missing library or a missing factory gives no object.
class ComponentLoader {
public:
    static std::unique_ptr<clsCalculate> createCalculate(const QString& className);
    static std::unique_ptr<clsValidate> createValidate(const QString& className);

    static bool isPlainName(const QString& name);
    // The library file a component name stands for, or empty for a name that is not plain.
    static QString libraryFile(const QString& componentName);
};
