/*
 * Shows the logon only when start-up reports Ready, then looks for a visible top-level window to
 * decide the result.
 */
#include "app/modMain.h"

#include "app/SingleInstanceGuard.h"
#include "app/StartUp.h"
#include "app/frmLogon.h"

#include <QApplication>
#include <QWidget>

bool Main()
{
    if (StartUp(programGuard()).run() != StartUp::Outcome::Ready)
        return false;
    {
        // The block destroys the logon window before the loop below, so it is not counted.
        frmLogon logon;
        logon.exec();
    }
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            return true;
    return false;
}
