#pragma once

class MainWindowModel;

// File > Export > ASCII File: writes the one selected program's rows of the
// selected LEAs into a text file in the Export folder and shows the status
// log; the main window then returns to its normal state.
class AsciiExportCommand {
public:
    static void mnuNew_ExportASCII_Click(MainWindowModel& m);
};
