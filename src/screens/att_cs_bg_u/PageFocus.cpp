#include "screens/att_cs_bg_u/PageFocus.h"

namespace {

bool adaRow(int recordType)
{
    return recordType == 1 || recordType == 11;
}

} // namespace

namespace PageFocus {

bool entersPage(int page, const Situation& s)
{
    switch (page) {
    case 0:
    case 1:
        return adaRow(s.recordType);
    case 2:
        return s.recordType == 2;
    case 3:
        // The days page moves into its boxes only at Annual, with a mode chosen.
        return s.recordType == 2 && s.period == 3 && s.hasRows && s.trackChosen;
    default:
        return false;
    }
}

bool leavesPage(int page, int recordType)
{
    return page <= 1 ? adaRow(recordType) : recordType == 2;
}

} // namespace PageFocus
