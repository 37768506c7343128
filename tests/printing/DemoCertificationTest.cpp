/*
 * Runs a batch of certification letters and then an exception report against the test program's
 * database, with a recording output in place of a printer, and checks the returned log and the
 * recorded page text. Both halves share the global parameter object, and each hands its report a
 * copy taken after the global has been filled.
 */
#include "RecordingOutput.h"
#include "support/TestProgram.h"

#include "app/clsGlobalParam.h"
#include "printing/CertificationLetters.h"
#include "printing/ExceptionReport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// The demo's certified exports and questionnaire answers as a district and a
// county office print them.
TEST(DemoCertification, TamsinValleyPrintsItsAttendanceLetterAndNotItsImportedSupplement)
{
    TestProgram program;
    QTemporaryDir folder;
    RecordingOutput::Scope output(folder.path());
    clsGlobalParam& g = gGlobal();
    g = clsGlobalParam();
    g.LogonUserGroup = g.UserGroup = 3;
    g.ReportYear = 2003;
    g.ReportPeriod = 2;
    g.PeriodText = "P-2";
    clsGlobalParam window = g;
    const QString log = CertificationLetters::run(program.db(), {{"School District ADA", 21, "ATT_SD"},
                                                                 {"Supplemental ADA", 25, "ATT_SD_SUPP"}},
                                                  {{41, 69005, 0, "Tamsin Valley Unified", {}, "3"}}, window, {});
    EXPECT_TRUE(log.contains("Certification Group: School District ADA\r\n\r\n\tLEA: 69005 - Certification Letter Generated"))
        << log.toStdString();
    EXPECT_TRUE(log.contains("Certification Group: Supplemental ADA\r\n\r\n\tLEA: 69005 - Print Failed due to Error(s)"))
        << log.toStdString();
    // Two groups were requested but one job is recorded, because the supplemental group fails and
    // leaves a log line without a page.
    ASSERT_EQ(output.output().jobs.size(), 1u);
    const QString page = output.output().jobs[0].text.simplified();
    EXPECT_TRUE(page.contains("County: Marrow County")) << page.toStdString();
    EXPECT_TRUE(page.contains("CONTACT NAME Priya Lindqvist")) << page.toStdString();
    EXPECT_TRUE(page.contains("I hereby certify that the attendance data reported on this form were compiled"));

    g.LogonUserGroup = g.UserGroup = 2;
    g.lnglogonCounty = 41;
    g.lnglogonDistrict = 10413;
    // The earlier copy does not follow later changes to the global, so the new user group and
    // district logon need a fresh one.
    window = g;
    EXPECT_TRUE(ExceptionReport::show(program.db(), rptDarvLeaNotes::Kind::District, window));
    const QString districts = output.output().jobs.back().text.simplified();
    EXPECT_TRUE(districts.contains("Tamsin Valley Unified")) << districts.toStdString();
    EXPECT_TRUE(districts.contains("Fennick Elementary"));
    EXPECT_TRUE(districts.contains("Page 2 of 2"));
    // The global outlives this test, so it goes back to its defaults.
    g = clsGlobalParam();
}
