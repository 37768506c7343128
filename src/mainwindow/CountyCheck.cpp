/*
 * Compares the county in the global parameters with the one in the window's parameters; a critical
 * message appears only when they differ.
 */
#include "mainwindow/CountyCheck.h"

#include "app/Product.h"
#include "app/clsGlobalParam.h"
#include "platform/Prompter.h"

bool logonCountyCheck(const clsGlobalParam& windowParam)
{
    if (gGlobal().CountyID == windowParam.CountyID)
        return true;
    prompter().critical(QStringLiteral("Keep your Highlighted County to Logon County and try again."), kProductTitle);
    return false;
}
