#pragma once

#include "printing/Report.h"

class clsGlobalParam;

// The edit-check error report: one two-line detail per error row of the
// validation component, under a title block for the checked form.
class rptErrorLog : public Report {
public:
    rptErrorLog();

    // The checked screen's parameter object, set before Init.
    const clsGlobalParam* GParam = nullptr;
    void Init() override;

    // The order the error rows print in.
    static const QString kSortOrder;
    // Sorts the error rows, binds them, fills the report from the screen's
    // parameter object and shows it as a modal preview in portrait.
    static void show(Recordset errors, const clsGlobalParam& screen);
};
