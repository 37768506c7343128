/*
 * Routes Qt's event dispatch through the program's error box and shows the closing message for
 * fatal errors.
 */
#include "app/ProgramApplication.h"

#include "app/ErrorBox.h"
#include "app/Product.h"
#include "platform/Prompter.h"

ProgramApplication::ProgramApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool ProgramApplication::notify(QObject* receiver, QEvent* event)
{
    // Stays false when a handler throws, so Qt takes the event as not handled.
    bool result = false;
    ErrorBox::guard(QStringLiteral("modMain"), QStringLiteral("Main"),
                    [&] { result = QApplication::notify(receiver, event); });
    return result;
}

void reportFatalError(const QString& description)
{
    prompter().critical(QStringLiteral("The program must end after an unexpected error:\r\n%1").arg(description),
                        kProductTitle);
}
