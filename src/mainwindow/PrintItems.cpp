/*
 * Runs a fixed set of print items along one path: test for a printer, mark the item, run its
 * handler, take the mark off. Items in the first list go on to the report service; those in the
 * second only pass through the mark.
 */
#include "mainwindow/PrintItems.h"

#include "app/Product.h"
#include "app/ProgramPrinter.h"
#include "mainwindow/MainWindowModel.h"
#include "mainwindow/MainWindowServices.h"
#include "mainwindow/MenuTree.h"
#include "platform/Prompter.h"
#include "printing/ReportOutput.h"

#include <QStringList>

namespace {
const QStringList kReportWindows{"mnu_CtyLimits", "mnu_DstLimits", "mnu_CharterLmt"};
const QStringList kMarkOnly{"mnu_ROCP", "mnuAB602Report", "mnuNPSLCIEstimateReport", "mnuInfantEntitlementReport",
                            "mnuSNFPrintEstimate"};
}

bool PrintItems::handles(const QString& item)
{
    return kReportWindows.contains(item) || kMarkOnly.contains(item);
}

bool PrintItems::printerInstalled()
{
    // A count service, when set, decides alone; otherwise the installed printers are counted
    // directly.
    const auto& count = mainWindowServices().printerCount;
    if ((count ? count() : int(ProgramPrinter::installed().size())) > 0)
        return true;
    prompter().inform(ReportOutput::printerProblemText(), kProductTitle);
    return false;
}

void PrintItems::click(const QString& item)
{
    if (!handles(item) || !printerInstalled())
        return;
    m_.menu.check(item);
    // Emitted before the report runs, so that the menu can show the mark meanwhile.
    emit m_.changed();
    if (kReportWindows.contains(item)) {
        if (mainWindowServices().revenueLimitReport)
            mainWindowServices().revenueLimitReport(item, m_.GParam);
        else
            toolNotAvailable(menuCaption(item));
    }
    m_.menu.uncheck(item);
    emit m_.changed();
}
