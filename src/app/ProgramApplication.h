#pragma once

#include <QApplication>

// The program's application object. An error that escapes an event handler
// goes to the program's error box instead of ending the program.
class ProgramApplication : public QApplication {
public:
    ProgramApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// Shows an error that ends the program.
void reportFatalError(const QString& description);
