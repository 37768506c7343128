#include "app/SingleInstanceGuard.h"
#include "app/modMain.h"
#include "mainwindow/ProgramWiring.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    wireProgram();
    const int code = Main() ? app.exec() : 0;
    EndApp();
    return code;
}
