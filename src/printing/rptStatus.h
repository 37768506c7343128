#pragma once

#include "printing/Report.h"

// The attendance status cross-tab "LEA Programs Status - Attendance": one
// detail row per school or district, a numbered column per attendance
// program holding its saved row count, and the numbered legend at the end.
// Its data is grouped: parent rows with `school_district_name`, child rows
// ("Command1") with `school_name` and one field per form number.
class rptStatus : public Report {
public:
    rptStatus();

    struct Column {
        const char* numberLabel;
        int left;
        const char* legend;
        const char* box;
        const char* field;
    };
    static const std::vector<Column>& columns();
};
