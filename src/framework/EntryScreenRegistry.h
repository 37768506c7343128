#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QDialog;

// The entry screens the dispatcher can open, by form code. Screens of later
// folders register a factory from a function that main() calls; the
// dispatcher creates the window and shows it modally.
class EntryScreenRegistry {
public:
    using Factory = std::function<std::unique_ptr<QDialog>()>;
    // The form code compares in upper case.
    static void add(const QString& formName, Factory factory);
    static Factory find(const QString& formName);
    // The form codes registered, in upper case.
    static QStringList names();
    static void clear();
};
