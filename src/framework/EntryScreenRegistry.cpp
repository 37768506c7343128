/*
 * Maps upper-cased form codes to window factories in one process-wide hash; adding a code again
 * replaces its earlier factory.
 */
#include "framework/EntryScreenRegistry.h"

#include <QDialog>
#include <QHash>

namespace {
QHash<QString, EntryScreenRegistry::Factory>& factories()
{
    static QHash<QString, EntryScreenRegistry::Factory> map;
    return map;
}
}

void EntryScreenRegistry::add(const QString& formName, Factory factory)
{
    factories().insert(formName.toUpper(), std::move(factory));
}

EntryScreenRegistry::Factory EntryScreenRegistry::find(const QString& formName)
{
    // An unregistered code gives an empty function, which tests as false.
    return factories().value(formName.toUpper());
}

QStringList EntryScreenRegistry::names()
{
    return factories().keys();
}

void EntryScreenRegistry::clear()
{
    factories().clear();
}
