#pragma once

#include <QString>

class MainWindowModel;

// The File and Tools handlers that open a tool window of another subsystem:
// the imports, the certified export, the upload, the revenue-limit batch run,
// the funding model and the AB 602 estimate. Each makes its own checks first;
// a tool that is not there yet is reported and nothing changes. After the
// window closes the handler brings the main window back into step.
class ToolHandlers {
public:
    explicit ToolHandlers(MainWindowModel& m) : m_(m) {}

    void mnuNew_ImportCertified_Click();
    void mnuNew_ImportASCII_Click();
    void mnuNew_ExportCertified_Click();
    void mnuUploadCertifiedData_Click();
    void mnuBatchProcess_Click();
    void mnuSchoolFundingModel_Click();
    void AB602_Click();

    // Items whose handlers do nothing, and those that have none.
    static bool withoutAction(const QString& item);

private:
    void saveGridPositions();
    // Reloads both grids on their first rows.
    void reloadAfterImport();

    MainWindowModel& m_;
};
