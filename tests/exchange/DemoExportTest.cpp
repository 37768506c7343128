/*
 * Runs a whole certified export for several programs on the demo data and counts the rows that
 * arrive in the file. A program's request and a fixed run time go to ExportRun, whose result names
 * a sealed file. That file is opened with the same password into a plain database, where the count
 * is made. Each program starts from a new TestProgram, so marks set by one export cannot affect
 * the next.
 */
#include "app/clsGlobalParam.h"
#include "data/Database.h"
#include "exchange/ExportRun.h"
#include "exchange/SealedFile.h"
#include "support/TestProgram.h"

#include <QFile>
#include <gtest/gtest.h>

// The demo's forms that stand as certified go out in a certified export as
// they are: their status rows carry the certificate numbers and their rows
// the keys a save stores.
namespace {

SelectedLea lea(int district, int school, int type)
{
    return SelectedLea{district, school, {}, {}, 41, "No", type, "4101", "41"};
}

struct Program {
    QList<int> forms;
    int programType;
    std::vector<SelectedLea> leas;
    const char* table;
    // Rows of the table, not LEAs: the two LEAs of the last program bring five.
    int rows;
};

} // namespace

TEST(DemoExport, CertifiedDemoFormsReachTheExportFile)
{
    const Program programs[] = {
        {{21}, 3, {lea(68841, 0, 3), lea(69005, 0, 3)}, "ATT_SD", 2},
        {{41}, 4, {lea(68858, 6110043, 4), lea(69005, 6110100, 4), lea(68841, 6110118, 4)}, "ATT_CS_RL", 3},
        {{43, 45}, 4, {lea(69005, 6110001, 4), lea(68841, 6110027, 4)}, "ATT_CS_BG_U", 5},
    };
    for (const Program& p : programs) {
        SCOPED_TRACE(p.table);
        TestProgram program;
        clsGlobalParam gp;
        // Year, period, user group and county are set alike in both parameter objects; the
        // district goes into gp alone.
        clsGlobalParam global;
        gp.ReportYear = global.ReportYear = 2003;
        gp.ReportPeriod = global.ReportPeriod = 2;
        gp.LogonUserGroup = global.LogonUserGroup = global.UserGroup = 2;
        gp.CountyID = global.CountyID = 41;
        gp.DistrictID = 10413;
        ExportRequest request;
        request.formNos = p.forms;
        request.notAll = true;
        request.programType = p.programType;
        request.leas = p.leas;
        const ExportContext context{gp, global, false, program.databaseFile(), program.folder() + "/Export/", "pw",
                                    QDateTime(QDate(2004, 1, 15), QTime(14, 5, 9))};
        const ExportRun::Result result = ExportRun(program.db(), request, context).run();
        // Without an exported file there is nothing to open, so the test stops here and shows the
        // report.
        ASSERT_EQ(result.outcome, ExportRun::Outcome::Exported) << result.report.toStdString();
        ASSERT_TRUE(QFile::exists(result.filePath)) << result.report.toStdString();
        const QString plain = program.folder() + "/opened.db";
        openSealedFile(result.filePath, plain, "pw");
        Database exported(plain);
        EXPECT_EQ(exported.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE PERIOD_ID = 2").arg(p.table)).toInt(),
                  p.rows)
            << result.report.toStdString();
    }
}
