/*
 * Adds an empty, wrapping label 240 below the described form, 180 in from either side, and
 * lengthens the body to hold it.
 */
#include "screens/gate/rptGATE.h"

#include "screens/gate/GateScreen.h"

rptGATE::rptGATE() : DescribedFormReport(QStringLiteral("rptGATE"), GateScreen::description())
{
    const int top = body().height() + 240;
    ReportControl& list = body().addLabel(QStringLiteral("SchoolsList"), {180, top, width() - 360, 300}, QString());
    list.wordWrap = true;
    body().setHeight(top + 300);
}
