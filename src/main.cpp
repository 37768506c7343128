/*
 * Wires the program and enters the event loop only when Main() returns true. EndApp() also runs
 * after a std::exception has been reported, with exit code 1.
 */
#include "app/ProgramApplication.h"
#include "app/SingleInstanceGuard.h"
#include "app/modMain.h"
#include "mainwindow/ProgramWiring.h"

#include <exception>

int main(int argc, char* argv[])
{
    ProgramApplication app(argc, argv);
    int code = 0;
    try {
        wireProgram();
        code = Main() ? app.exec() : 0;
    } catch (const std::exception& e) {
        reportFatalError(QString::fromUtf8(e.what()));
        code = 1;
    }
    EndApp();
    return code;
}
