/*
 * Finds the main window by object name among the application's top-level widgets. The search runs
 * again on each call and keeps no pointer, so a closed window cannot leave a stale one behind.
 */
#include "app/MainWindowAccess.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

QWidget* MainWindowAccess::window()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("frmMain"))
            return w;
    return nullptr;
}

bool MainWindowAccess::shown()
{
    const QWidget* w = window();
    return w && w->isVisible();
}

void MainWindowAccess::setEnabled(bool enabled)
{
    if (QWidget* w = window())
        w->setEnabled(enabled);
}

void MainWindowAccess::showUserName(const QString& name)
{
    if (QWidget* w = window())
        if (auto* panel = w->findChild<QLabel*>(QStringLiteral("StBarMainPanel2")))
            panel->setText(name);
}
