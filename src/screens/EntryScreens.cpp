#include "screens/EntryScreens.h"

#include "printing/ReportFactory.h"
#include "screens/att_sd/rptATT_SD.h"

void registerEntryScreens()
{
    ReportFactory::registerDesigner(rptATT_SD::designerName(), [] { return std::make_unique<rptATT_SD>(); });
}
