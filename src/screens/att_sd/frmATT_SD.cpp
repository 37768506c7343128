#include "screens/att_sd/frmATT_SD.h"

#include "screens/att_sd/AttSdPages.h"
#include "screens/att_sd/ctlATT_SD_2.h"
#include "screens/att_sd/ctlATT_SD_4.h"

frmATT_SD::frmATT_SD(QWidget* parent) : EntryHostWindow(form(), &frmATT_SD::makePage, parent) {}

EntryForm frmATT_SD::form()
{
    EntryForm f;
    f.table = QStringLiteral("ATT_SD");
    f.formNo = 21;
    f.windowName = QStringLiteral("frmATT_SD");
    f.dependentForms = {110, 111, 112, 95};
    f.pages = {{QStringLiteral("ctlATT_SD_11"), QStringLiteral("Regular Elementary and High School ADA"), 43, false},
               {QStringLiteral("ctlATT_SD_22"), QStringLiteral("ROC/P and Adult ADA"), 44, true},
               {QStringLiteral("ctlATT_SD_33"), QStringLiteral("Supplemental Instruction"), 45, false},
               {QStringLiteral("ctlATT_SD_44"), QStringLiteral("Other"), 97, false}};
    return f;
}

EntryPage* frmATT_SD::makePage(int index, QWidget* parent)
{
    switch (index) {
    case 0: return new EntryPage(AttSdPages::pageA(), parent);
    case 1: return new ctlATT_SD_2(parent);
    case 2: return new EntryPage(AttSdPages::pageC(), parent);
    default: return new ctlATT_SD_4(parent);
    }
}
