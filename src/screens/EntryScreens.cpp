#include "screens/EntryScreens.h"

#include "framework/EntryScreenRegistry.h"
#include "printing/ReportFactory.h"
#include "screens/att_sd/frmATT_SD.h"
#include "screens/att_sd/rptATT_SD.h"

void registerEntryScreens()
{
    EntryScreenRegistry::add(QStringLiteral("ATT_SD"), [] { return std::make_unique<frmATT_SD>(); });
    ReportFactory::registerDesigner(rptATT_SD::designerName(), [] { return std::make_unique<rptATT_SD>(); });
}
