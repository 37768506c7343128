#pragma once

#include "framework/ScreenDescription.h"

// The handicapped-persons ROC/P screen (form 27, table SE_RURUV_ROCPH): the
// ADA and, at Annual, the program expenditures of visually handicapped, deaf
// and orthopedically handicapped persons, with their totals, on one page. It
// keeps the county office's or district's own row, SCHOOL_ID 0.
class RocphScreen {
public:
    static const ScreenDescription& description();

    // The columns of the page whose tag holds a capital "A" (the expenditures),
    // closed at P-1 and P-2; none at Annual. The rule never opens a box.
    static QStringList closedForPeriod(const ScreenPage& page, int period);
    // Help topic 136 for a county-office logon, else 92.
    static int helpTopic(int logonUserGroup);
};
