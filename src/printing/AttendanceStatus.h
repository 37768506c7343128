#pragma once

#include <memory>

class Database;
class Report;
class clsGlobalParam;

// File > Print > LEA Status Report > Attendance without its window: the
// cross-tab of the logon scope's open LEAs (a county office's county, a
// district's own LEAs) and the saved rows of each attendance program in the
// period, in rptStatus's landscape preview.
class AttendanceStatus {
public:
    // Which prior-year corrected period the main window has marked.
    struct Corrected {
        bool p2 = false;
        bool annual = false;
    };

    // Builds the report over the logon scope at the period of the global
    // parameter object; the headings come from the main window's parameters.
    static std::unique_ptr<Report> build(Database& db, const clsGlobalParam& window, Corrected corrected);

    // Binds the program boxes that a run decides (the charter and county-office
    // columns, class size penalties and pupil data) or hides them.
    static void bindColumns(Report& report, int schools, int period, int logonGroup, Corrected corrected);
};
