#include "mainwindow/frmMain.h"

#include "app/Product.h"

frmMain::frmMain(QWidget* parent) : QMainWindow(parent)
{
    setObjectName("frmMain");
    setWindowTitle(kProductTitle);
}

void frmMain::showShared()
{
    static frmMain* instance = nullptr;
    if (!instance)
        instance = new frmMain;
    instance->show();
}
