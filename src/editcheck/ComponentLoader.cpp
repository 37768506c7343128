/*
 * Turns a component class name into a live object by way of a shared library. Both create methods
 * call factoryFor, which strips the suffix, gets the path from libraryFile, loads the library and
 * looks up the factory symbol. A failure at any of these steps yields null, and the caller gets an
 * empty pointer.
 */
#include "editcheck/ComponentLoader.h"

#include "platform/ProgramFolder.h"

#include <QFileInfo>
#include <QLibrary>
#include <QRegularExpression>

namespace {

// The factory of a class name with the given suffix, or null. Libraries stay
// loaded: objects and recordsets they made may outlive the call.
QFunctionPointer factoryFor(const QString& className, const QString& suffix, const char* symbol)
{
    // With the suffix ".clsCalculate", "Abc.clsCalculate" leaves "Abc" and so libAbc.so;
    // "A.B.clsCalculate" leaves "A.B", which is not plain and gives null.
    if (!className.endsWith(suffix))
        return nullptr;
    const QString file = ComponentLoader::libraryFile(className.left(className.size() - suffix.size()));
    if (file.isEmpty() || !QFileInfo(file).isFile())
        return nullptr;
    // Destroying a QLibrary does not unload it, so the resolved pointer stays valid after this
    // local is gone.
    QLibrary library(file);
    if (!library.load())
        return nullptr;
    return library.resolve(symbol);
}

} // namespace

bool ComponentLoader::isPlainName(const QString& name)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_]+$"));
    return plain.match(name).hasMatch();
}

QString ComponentLoader::libraryFile(const QString& componentName)
{
    if (!isPlainName(componentName))
        return {};
    return ProgramFolder::path() + "/components/lib" + componentName + ".so";
}

std::unique_ptr<clsCalculate> ComponentLoader::createCalculate(const QString& className)
{
    auto create = reinterpret_cast<CreateCalculateFunction>(
        factoryFor(className, QStringLiteral(".clsCalculate"), kCreateCalculateSymbol));
    return std::unique_ptr<clsCalculate>(create ? create() : nullptr);
}

std::unique_ptr<clsValidate> ComponentLoader::createValidate(const QString& className)
{
    auto create = reinterpret_cast<CreateValidateFunction>(
        factoryFor(className, QStringLiteral(".clsValidate"), kCreateValidateSymbol));
    return std::unique_ptr<clsValidate>(create ? create() : nullptr);
}
