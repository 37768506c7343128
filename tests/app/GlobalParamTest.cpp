/*
 * Checks the global parameters: their starting values, what CopyTo carries over, and how the file
 * paths are put together. The path cases work through the process-wide SettingsStore and
 * ProgramFolder, which are pointed at test locations first and reset afterwards.
 */
#include "app/clsGlobalParam.h"
#include "platform/ProgramFolder.h"
#include "platform/SettingsStore.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(GlobalParam, StartsWithTheReportingYear)
{
    const clsGlobalParam gp;
    EXPECT_EQ(gp.ReportYear, 2003);
    EXPECT_EQ(gp.FiscalYearText, "FY 2003-04");
    // The second half is the last two digits of the following year, so 2099 gives 00 and not 100.
    EXPECT_EQ(clsGlobalParam::fiscalYearText(2099), "FY 2099-00");
    EXPECT_FALSE(gp.ReconciliationMode);
    EXPECT_FALSE(gp.ForecastingMode);
    EXPECT_EQ(gp.ReportPeriod, 0);
}

TEST(GlobalParam, CopyToKeepsTheFourFieldsOfTheTarget)
{
    clsGlobalParam source;
    source.Username = "Pat Lee";
    source.CountyID = 41;
    source.DistrictID = 12345;
    source.FormNo = 21;
    source.ReportPeriod = 2;
    source.NumError = 70000;
    source.EditCheckDate = QDateTime(QDate(2004, 1, 5), QTime(9, 0));
    source.CertKey = -123;
    source.bSelpaAu = true;
    source.bDifferentSelpaLocation = true;
    source.AuCountyId = 19;
    source.SmallRocp = true;

    clsGlobalParam fresh;
    source.CopyTo(fresh);
    EXPECT_EQ(fresh.Username, "Pat Lee");
    EXPECT_EQ(fresh.DistrictID, 12345);
    EXPECT_EQ(fresh.NumError, 70000);
    EXPECT_EQ(fresh.EditCheckDate, source.EditCheckDate);
    EXPECT_TRUE(fresh.SmallRocp);
    // CopyTo leaves these four out: source holds -123, true, true and 19, yet the target keeps its
    // defaults.
    EXPECT_EQ(fresh.CertKey, 0);
    EXPECT_FALSE(fresh.bSelpaAu);
    EXPECT_FALSE(fresh.bDifferentSelpaLocation);
    EXPECT_EQ(fresh.AuCountyId, 0);

    // A target with values of its own shows that the fields are left alone and not reset: 77 and 5
    // survive the copy.
    clsGlobalParam used;
    used.CertKey = 77;
    used.AuCountyId = 5;
    source.CopyTo(used);
    EXPECT_EQ(used.CertKey, 77);
    EXPECT_EQ(used.AuCountyId, 5);
}

TEST(GlobalParam, PathsFollowTheSettingAndTheBasePath)
{
    QTemporaryDir dir;
    SettingsStore::useFile(dir.path() + "/s.ini");
    ProgramFolder::use("/prog");
    clsGlobalParam gp;
    gp.BasePath = "/base";

    EXPECT_EQ(gp.RegMDBFile(), "/prog/Data/TKMLEA.mdb");
    EXPECT_EQ(gp.MDBFile(), "/prog/Data/TKMLEA.mdb");
    EXPECT_EQ(gp.ReconMDBFile(), "/base/Data/TKMLEA_Recon.mdb");
    EXPECT_EQ(gp.ExportPath(), "/base/Export/");

    // The mode switches MDBFile alone; RegMDBFile keeps naming the regular database.
    gp.ReconciliationMode = true;
    EXPECT_EQ(gp.MDBFile(), "/base/Data/TKMLEA_Recon.mdb");
    EXPECT_EQ(gp.RegMDBFile(), "/prog/Data/TKMLEA.mdb");
    gp.ReconciliationMode = false;

    // The setting replaces the whole path of the regular database, while the reconciliation and
    // export paths still hang on BasePath.
    SettingsStore::set("Database", "/elsewhere/my.mdb");
    EXPECT_EQ(gp.RegMDBFile(), "/elsewhere/my.mdb");
    EXPECT_EQ(gp.MDBFile(), "/elsewhere/my.mdb");
    EXPECT_EQ(gp.ReconMDBFile(), "/base/Data/TKMLEA_Recon.mdb");
    EXPECT_EQ(gp.ExportPath(), "/base/Export/");

    SettingsStore::set("Database", "");
    EXPECT_EQ(gp.RegMDBFile(), ""); // present but empty stays empty

    // Both settings outlive this test, so they are dropped before the temporary folder goes away.
    ProgramFolder::use({});
    SettingsStore::useFile({});
}

} // namespace
