#include "app/AppHooks.h"
#include "app/SingleInstanceGuard.h"
#include "app/modMain.h"
#include "editcheck/modValidationCalculation.h"
#include "mainwindow/frmMain.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    appHooks().componentStatus = ComponentStatus;
    appHooks().openMainWindow = frmMain::showShared;
    const int code = Main() ? app.exec() : 0;
    EndApp();
    return code;
}
