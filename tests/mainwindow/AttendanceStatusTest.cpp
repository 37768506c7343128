#include "PreviewPicture.h"
#include "PrintCommandsFixture.h"

#include "printing/AttendanceStatus.h"
#include "printing/rptStatus.h"

#include <map>

// The attendance status cross-tab over the fixture county: counts per LEA and
// program from the status rows of the period, in the logon scope.
namespace {

class AttendanceStatusTest : public PrintCommandsFixture {
protected:
    AttendanceStatusTest()
    {
        program.db().executeScript(
            "INSERT INTO TKM_LEAS (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, COUNTY_NAME, SCHOOL_DISTRICT_NAME,"
            " LEA_TYPE, CHARTER_ID, STAT_TYPE, DISTRICT_TYPE, CS_BA_CHARTER_FILL_BY_DIST) VALUES"
            " (2003, 41, 400, 0, 'Marrow', 'Alder Elementary', 3, 'N', 'OPEN', 'ELEMENTARY', NULL);"
            "INSERT INTO LEA_FORMS_STATUS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, FORM_NO,"
            " NUM_RECORD, PY_REASON_CODE, PY_FORMS_CORRECTED) VALUES"
            " (2003, 2, 41, 100, 0, 21, 3, 0, 'No'), (2003, 2, 41, 100, 5001, 45, 2, 0, 'No'),"
            " (2003, 2, 41, 100, 5001, 41, 4, 0, 'No'), (2003, 2, 41, 100, 5002, 50, 6, 0, 'No'),"
            " (2003, 2, 41, 200, 0, 21, 5, 0, 'No'), (2003, 2, 41, 400, 0, 21, 9, 0, 'No'),"
            " (2003, 1, 41, 100, 0, 21, 11, 0, 'No'), (2002, 2, 41, 100, 0, 21, 100, 0, 'No'),"
            " (2003, 2, 36, 900, 0, 21, 7, 0, 'No');");
    }
    // "district/school" of each detail row, with the counts of the forms asked for.
    std::map<QString, QStringList> counts(const std::vector<const char*>& forms)
    {
        std::unique_ptr<Report> report = AttendanceStatus::build(program.db(), model.GParam, {});
        ShapedRecordset* data = report->groupedData();
        std::map<QString, QStringList> out;
        for (int g = 0; g < data->groupCount(); ++g)
            data->children(g).forEachRow([&](Recordset& r) {
                QStringList values;
                for (const char* form : forms)
                    values << r.value(QString::fromLatin1(form)).toString();
                out[r.value("SCHOOL_DISTRICT_ID").toString() + "/" + r.value("SCHOOL_ID").toString()] = values;
            });
        return out;
    }
};

} // namespace

// A county office sees each open LEA of its county once, by its own status
// rows of the year and period; a district sees its own LEAs.
TEST_F(AttendanceStatusTest, CountsEachLeaOfTheLogonScopeOnce)
{
    logon(2, 10413);
    gGlobal().ReportPeriod = 2;
    model.Form_Load();
    const std::map<QString, QStringList> county = counts({"21", "27", "45", "41"});
    const std::map<QString, QStringList> expected = {
        {"10413/0", {"", "", "", ""}},   {"100/0", {"3", "270", "", ""}}, {"100/5001", {"", "", "2", "4"}},
        {"100/5003", {"", "", "", ""}},  {"100/7001", {"", "", "", ""}}, {"200/0", {"5", "270", "", ""}},
        {"400/0", {"9", "", "", ""}}};
    EXPECT_EQ(county, expected);

    // A move of the LEA in work leaves the scope to the logon.
    gGlobal().DistrictID = 200;
    logon(3, 100);
    gGlobal().ReportPeriod = 2;
    gGlobal().DistrictID = 200;
    const std::map<QString, QStringList> district = counts({"21"});
    QStringList rows;
    for (const auto& [lea, values] : district)
        rows << lea + "=" + values.join(',');
    EXPECT_EQ(rows.join(' '), "100/0=3 100/5001= 100/5003= 100/7001=");
}

TEST_F(AttendanceStatusTest, BindsOrHidesTheRunsColumns)
{
    struct Case {
        const char* name;
        int schools;
        int period;
        int group;
        AttendanceStatus::Corrected corrected;
        const char* shown; // box=field of every shown box whose field the run decides or may hide
    };
    const Case cases[] = {
        {"county office at P-2", 2, 2, 2, {}, "txt24=24 txt28=28 txt45=45 txt48=48 txt49=41 txt50=50 txtBGCOE=49 txtCOERL=55 txtCOOPCHart=47 txtROCP=27"},
        {"district at P-1", 2, 1, 3, {}, "txt28=28 txt45=45 txt48=48 txt49=41 txt50=50 txtROCP=27"},
        {"one school at Annual", 1, 3, 2, {}, "txt28=28 txtROCP=27"},
        {"charters at Annual", 2, 3, 3, {}, "txt28=28 txt45=45 txt49=41 txt50=50 txtROCP=27"},
        {"corrected P-2", 2, 2, 3, {true, false}, "txt24=24 txt45=45 txt48=48 txt49=41 txt50=50"},
        {"corrected Annual", 2, 2, 3, {false, true}, "txt28=28 txt45=45 txt49=41 txt50=50 txtROCP=27"},
    };
    const QStringList decided = {"txt24", "txt28", "txt45", "txt48", "txt49", "txt50", "txtBGCOE", "txtCOERL",
                                 "txtCOOPCHart", "txtROCP"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rptStatus report;
        AttendanceStatus::bindColumns(report, c.schools, c.period, c.group, c.corrected);
        QStringList shown;
        for (const QString& box : decided) {
            const ReportControl& control = report.control("Section1", box);
            if (control.visible)
                shown << box + "=" + control.dataField;
        }
        EXPECT_EQ(shown.join(' '), QString::fromLatin1(c.shown));
    }
}

// The menu item previews the cross-tab in landscape: the county's rows under
// the numbered columns and the legend; no printer, no report.
TEST_F(AttendanceStatusTest, MenuItemPreviewsTheCrossTab)
{
    logon(2, 10413);
    gGlobal().ReportPeriod = 2;
    model.Form_Load();
    run("mnuAttendanceStatus");
    ASSERT_EQ(pdf->texts.size(), 1);
    const QString text = PdfText::squeezed(pdf->text);
    for (const char* expected : {"LEA Programs Status - Attendance", "Alder Elementary", "Alder Charter",
                                 "1 : Attendance School District", "18 : Attendance COE Charter School - Revenue Limit"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains("Alder Filled Charter"));
    EXPECT_EQ(pdf->faults, QStringList());

    printers = 0;
    run("mnuAttendanceStatus");
    EXPECT_EQ(pdf->texts.size(), 1);
    EXPECT_TRUE(program.prompts().lastMessage().startsWith("Cannot print due to a problem with the current printer setup."));
}

// scripts/screenshots.sh asks for a picture of the cross-tab's preview.
TEST_F(AttendanceStatusTest, PreviewPicture)
{
    const QString folder = qEnvironmentVariable("TALLYROLL_SCREENSHOTS");
    if (folder.isEmpty())
        GTEST_SKIP() << "pictures are taken by scripts/screenshots.sh";
    logon(2, 10413);
    gGlobal().ReportPeriod = 2;
    model.Form_Load();
    EXPECT_TRUE(PreviewPicture::taken(folder + "/attendance-status.png", [&] { run("mnuAttendanceStatus"); }));
}
