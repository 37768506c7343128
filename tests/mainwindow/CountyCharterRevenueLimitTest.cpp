#include "FormsGridFixture.h"

#include "framework/ctlTabCombo.h"
#include "printing/PrintState.h"
#include "screens/charter/CharterState.h"
#include "screens/charter/DaysPage.h"
#include "screens/charter/FirstYearBlock.h"
#include "screens/charter/OptionPair.h"
#include "screens/charter/TrackEvents.h"
#include "screens/scics/ScicsTrackStore.h"
#include "screens/scics/frmSciCs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QScrollBar>

// The county charter revenue-limit screen (form 55) opened from the forms
// grid by the contact of Marrow County Charter, which the county office runs:
// ceased before P-2 with its single-track days, at Annual on three tracks.
namespace {

constexpr int kOffice = 10413;
constexpr int kCharter = 6110068;
const char* const kContact = "Wren Castillo";
enum { kAda = frmSciCs::kAdaPage, kRocp = frmSciCs::kRocpPage, kHours = frmSciCs::kHoursPage,
       kDays = frmSciCs::kDaysPage };

class CountyCharterRevenueLimit : public FormsGridFixture {
protected:
    void open(const std::function<void(frmSciCs&)>& scenario)
    {
        openFromGrid(kOffice, 55, [&](EntryHostWindow& w) {
            auto* screen = qobject_cast<frmSciCs*>(&w);
            ASSERT_NE(screen, nullptr);
            scenario(*screen);
        });
    }
    QVariant stored(const char* column, int period, int school = kCharter)
    {
        return program.db().scalar(
            QStringLiteral("SELECT %1 FROM SciCs WHERE FISCAL_YEAR = 2003 AND PERIOD_ID = ? AND SCHOOL_ID = ?")
                .arg(QLatin1String(column)),
            {period, school});
    }
    // The school's track rows of the period: "number:days" each, TrackNumber ascending.
    QStringList tracks(int period, int school = kCharter)
    {
        Recordset rows = clsDataAccess::read(
            program.db(),
            "SELECT TrackNumber, NumberOfSchDayST, NumberOfSchDayMT, CERT_KEY FROM ScicsTrack WHERE PERIOD_ID = ? AND "
            "SCHOOL_ID = ? ORDER BY TrackNumber",
            {period, school});
        QStringList out;
        rows.forEachRow([&](Recordset& r) {
            EXPECT_FALSE(r.value("CERT_KEY").isNull());
            const int number = r.value(0).toInt();
            out << QStringLiteral("%1:%2").arg(number).arg(r.value(number == 0 ? 1 : 2).toInt());
        });
        return out;
    }
    QVariant trackValue(const char* column, int period, int number, int school = kCharter)
    {
        return program.db().scalar(QStringLiteral("SELECT %1 FROM ScicsTrack WHERE PERIOD_ID = ? AND SCHOOL_ID = ? "
                                                  "AND TrackNumber = ?")
                                       .arg(QLatin1String(column)),
                                   {period, school, number});
    }
    QVariant formStatus(const char* column, int period, int school = kCharter)
    {
        return status(column, 55, kOffice, period, school);
    }
    void withoutRow(int period, int school = kCharter)
    {
        for (const char* table : {"SciCs", "ScicsTrack"})
            program.db().execute(QStringLiteral("DELETE FROM %1 WHERE PERIOD_ID = ? AND SCHOOL_ID = ?")
                                     .arg(QLatin1String(table)),
                                 {period, school});
        program.db().execute("UPDATE LEA_FORMS_STATUS SET NUM_RECORD = NULL, LAST_MODIFIED_DATE = NULL, "
                             "CERTIFICATE_NUMBER = NULL WHERE PERIOD_ID = ? AND FORM_NO = 55 AND SCHOOL_ID = ?",
                             {period, school});
    }
    static void pickTrack(frmSciCs& w, const char* track)
    {
        w.daysPage()->trackList()->setCurrentText(QString::fromLatin1(track));
    }
};

} // namespace

// Form 55 is offered to the county office's own charter schools only; the
// Annual school opens on its first track, its pages bound by name.
TEST_F(CountyCharterRevenueLimit, OpensForACountyCharterOnItsFirstTrack)
{
    logonAs("Colette Amsel", "3");
    frmMain window;
    window.open();
    QApplication::processEvents();
    auto* forms = window.findChild<QTableView*>("dgForms");
    // A charter school the district runs is not offered the form.
    EXPECT_LT(rowWhere(forms, "FORM_NO", 55), 0);

    logonAs(kContact, "3");
    open([&](frmSciCs& w) {
        EXPECT_EQ(w.selector()->pageCount(), 4);
        EXPECT_TRUE(w.block()->OptionDayYes());
        EXPECT_FALSE(w.block()->cease()->button(0)->isEnabled());
        EXPECT_TRUE(w.block()->OptionNo());
        DaysPage& days = *w.daysPage();
        EXPECT_TRUE(days.MultiTrack());
        EXPECT_EQ(days.SelectedTrack(), "Track A");
        EXPECT_DOUBLE_EQ(days.value("NumberOfSchDayMT"), 175);
        EXPECT_EQ(days.SBEAppWa(), 1);
        EXPECT_DOUBLE_EQ(days.value("CtySchlTutFund"), 4);
        EXPECT_DOUBLE_EQ(box(w, "CountySchoolTuitionFundElementary", kAda)->value(), 12.5);
        EXPECT_DOUBLE_EQ(box(w, "ROCPHigh", kRocp)->value(), 18.5);
        EXPECT_FALSE(box(w, "ROCPElementary", kRocp)->isEnabled());
        EXPECT_DOUBLE_EQ(box(w, "ELEM_SUPPL_INS_HR_TOT", kHours)->value(), 1580);
        EXPECT_FALSE(box(w, "SpecializedSchoolsElementary", kAda)->isEnabled());
        EXPECT_FALSE(w.host().dirty());
        snapshot(w, "scics_1");
        for (int page : {kRocp, kHours, kDays}) {
            showPage(w, page);
            snapshot(w, QStringLiteral("scics_%1").arg(page + 1).toLatin1().constData());
        }
        // Annual with a stored row and a track mode: the days page moves on to its first box.
        EXPECT_NE(QApplication::focusWidget(), w.page(kDays)->entryStop());
    });
}

// Typing on all four pages and Save: the SciCs row, the track on view, the
// certificate over both tables with the count of the SciCs row, the status row.
TEST_F(CountyCharterRevenueLimit, SaveStoresTheRowTheTrackOnViewAndTheCertificate)
{
    logonAs(kContact, "3");
    open([&](frmSciCs& w) {
        type(w, "CommunitySchoolsPupilsHigh2", "30.5", kAda);
        type(w, "AdultsHigh", "7.25", kRocp);
        type(w, "GradesKto12CoreInstructionElementary", "1000", kHours);
        // A track change is refused while the screen holds edits; Cancel drops them.
        pickTrack(w, "Track B");
        EXPECT_DOUBLE_EQ(w.daysPage()->value("NumberOfSchDayMT"), 175);
        EXPECT_EQ(w.daysPage()->SelectedTrack(), "Track A");
        EXPECT_TRUE(w.host().dirty());
        click(w, "cmdCancel");
        EXPECT_DOUBLE_EQ(box(w, "AdultsHigh", kRocp)->value(), 9.25);
        pickTrack(w, "Track B");
        EXPECT_DOUBLE_EQ(w.daysPage()->value("NumberOfSchDayMT"), 176);
        type(w, "CommunitySchoolsPupilsHigh2", "30.5", kAda);
        type(w, "GradesKto12CoreInstructionElementary", "1000", kHours);
        type(w, "JobwellAdults", "2.5", kDays);
        type(w, "ClassSpecializedSchool", "1.5", kDays);
        pickTrack(w, "Track C");
        EXPECT_EQ(w.daysPage()->SelectedTrack(), "Track B");
        EXPECT_DOUBLE_EQ(w.daysPage()->value("JobwellAdults"), 2.5);
        program.prompts().clear();
        click(w, "cmdRecalculate");
        EXPECT_TRUE(program.prompts().messages().isEmpty()) << program.prompts().lastMessage().toStdString();
        EXPECT_FALSE(w.host().dirty());
        // The calculation's total shows on page 3.
        EXPECT_DOUBLE_EQ(box(w, "ELEM_SUPPL_INS_HR_TOT", kHours)->value(), 1620);
        pickTrack(w, "Track C");
        EXPECT_DOUBLE_EQ(w.daysPage()->value("NumberOfSchDayMT"), 175);
        EXPECT_DOUBLE_EQ(w.daysPage()->value("JobwellAdults"), 0.25);
    });
    EXPECT_DOUBLE_EQ(stored("CommunitySchoolsPupilsHigh2", 3).toDouble(), 30.5);
    EXPECT_DOUBLE_EQ(stored("ELEM_SUPPL_INS_HR_TOT", 3).toDouble(), 1620);
    EXPECT_EQ(stored("OptionDay", 3).toInt(), 1);
    EXPECT_EQ(stored("CHECKSBEAppWa", 3).toInt(), 1);
    EXPECT_EQ(tracks(3), (QStringList{"1:175", "2:176", "3:175"}));
    EXPECT_DOUBLE_EQ(trackValue("JobwellAdults", 3, 2).toDouble(), 2.5);
    EXPECT_DOUBLE_EQ(trackValue("ClassSpecializedSchool", 3, 2).toDouble(), 1.5);
    EXPECT_EQ(formStatus("NUM_RECORD", 3).toInt(), 1);
    EXPECT_FALSE(formStatus("CERTIFICATE_NUMBER", 3).isNull());
    EXPECT_NE(formStatus("LAST_MODIFIED_DATE", 3).toString().left(10), "2003-08-15");
}

// Switching from tracks to a single track: the track rows give way to the
// single track's row; Check/Save runs the edit check and tells its findings.
TEST_F(CountyCharterRevenueLimit, SingleTrackReplacesTheTracksAndCheckSaveTellsItsFindings)
{
    logonAs(kContact, "3");
    open([&](frmSciCs& w) {
        DaysPage& days = *w.daysPage();
        days.modes()->button(0)->click();
        EXPECT_EQ(days.SelectedTrack(), "");
        EXPECT_DOUBLE_EQ(days.value("CtySchlTutFund"), 0);
        EXPECT_FALSE(days.waiver()->isEnabled());
        type(w, "NumberOfSchDayST", "180", kDays);
        type(w, "ClassCountySchoolTuitionFundHigh", "99", kAda);
        click(w, "cmdEditCheck");
        EXPECT_FALSE(w.host().dirty());
    });
    EXPECT_EQ(tracks(3), (QStringList{"0:180"}));
    EXPECT_EQ(formStatus("NUM_ERROR", 3).toInt(), 1);
    EXPECT_FALSE(formStatus("LAST_EDIT_CHECK_DATE", 3).isNull());
    EXPECT_EQ(program.db()
                  .scalar("SELECT COUNT(*) FROM Error_Log WHERE ErrorCheck = 'SCICS_CLASSROOM'")
                  .toInt(),
              1);
}

// The save's refusals in their order; each leaves the school without a row.
TEST_F(CountyCharterRevenueLimit, SaveRefusalsComeInTheirOrder)
{
    struct Case {
        const char* period;
        bool ceased;
        std::function<void(frmSciCs&)> setUp;
        const char* refusal;
    };
    auto firstYearNo = [](frmSciCs& w) { w.block()->firstYear()->button(1)->click(); };
    auto firstYearYes = [](const char* date) {
        return [date](frmSciCs& w) {
            w.block()->firstYear()->button(0)->click();
            w.block()->setDater(QString::fromLatin1(date));
        };
    };
    const Case cases[] = {
        {"3", false, firstYearNo, "Please select a track"},
        {"2", true, firstYearNo, "Please select a track"},
        {"2", true, [](frmSciCs& w) { w.daysPage()->modes()->button(1)->click(); }, "Please select a track"},
        {"2", true,
         [](frmSciCs& w) {
             w.daysPage()->modes()->button(1)->click();
             w.daysPage()->trackList()->setCurrentText("Track B");
         },
         "Days of Operation must be reported"},
        {"2", false, [](frmSciCs&) {},
         "Please respond to the question  Is this Charter School in its First Year of Operation?"},
        {"2", false, firstYearYes("13/01/2004"), "Invalid date provided"},
        {"2", false, firstYearYes("06/30/2003"),
         "Date Range should be between July 1st and June 30th of the current fiscal year."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refusal);
        const int period = QString::fromLatin1(c.period).toInt();
        withoutRow(period);
        logonAs(kContact, c.period);
        open([&](frmSciCs& w) {
            if (c.ceased)
                w.block()->cease()->button(0)->click();
            c.setUp(w);
            program.prompts().clear();
            click(w, "cmdRecalculate");
            EXPECT_EQ(program.prompts().lastMessage(), c.refusal);
            program.prompts().answer(Prompter::Answer::No);
        });
        EXPECT_FALSE(stored("SCHOOL_ID", period).isValid());
    }
}

// The cease answer No at P-2 empties and shuts the days page; the save then
// keeps no track row. Cancel sets the answer as the opening does.
TEST_F(CountyCharterRevenueLimit, CeaseNoShutsTheDaysAndTheSaveDropsTheTracks)
{
    logonAs(kContact, "2");
    open([&](frmSciCs& w) {
        DaysPage& days = *w.daysPage();
        EXPECT_TRUE(w.block()->OptionDayYes());
        EXPECT_TRUE(days.SingleTrack());
        EXPECT_DOUBLE_EQ(days.NumberOfSchDayST(), 112);
        w.block()->cease()->button(1)->click();
        EXPECT_FALSE(days.SingleTrack());
        EXPECT_DOUBLE_EQ(days.NumberOfSchDayST(), 0);
        EXPECT_FALSE(days.modes()->button(0)->isEnabled());
        EXPECT_TRUE(w.host().dirty());
        click(w, "cmdCancel");
        EXPECT_TRUE(w.block()->OptionDayYes());
        EXPECT_DOUBLE_EQ(days.NumberOfSchDayST(), 112);
        w.block()->cease()->button(1)->click();
        click(w, "cmdRecalculate");
        // Yes after a save tells its notice.
        w.block()->cease()->button(0)->click();
        EXPECT_EQ(program.prompts().lastMessage(), "If you select Yes, days of operation must be reported.");
        w.block()->cease()->button(1)->click();
        click(w, "cmdRecalculate");
    });
    EXPECT_EQ(stored("OptionDay", 2).toInt(), 0);
    EXPECT_EQ(tracks(2), QStringList());
}

// Delete at P-2 and at Annual: both tables, the status row and the notes; the
// cease answer then follows the opening's rule.
TEST_F(CountyCharterRevenueLimit, DeleteTakesTheTrackRowsAlong)
{
    program.db().execute("INSERT INTO DARV_FORM_NOTES VALUES (2003, 2, 41, 10413, 6110068, 'SciCs', 'ceased')");
    for (const char* period : {"2", "3"}) {
        SCOPED_TRACE(period);
        const int p = QString::fromLatin1(period).toInt();
        logonAs(kContact, period);
        open([&](frmSciCs& w) {
            program.prompts().answer(Prompter::Answer::No);
            click(w, "cmdDelete");
            EXPECT_EQ(program.prompts().lastMessage(), "Do you really want to delete?");
            EXPECT_FALSE(tracks(p).isEmpty());
            program.prompts().answer(Prompter::Answer::Yes);
            click(w, "cmdDelete");
            EXPECT_EQ(tracks(p), QStringList());
            EXPECT_FALSE(stored("SCHOOL_ID", p).isValid());
            EXPECT_TRUE(formStatus("NUM_RECORD", p).isNull());
            EXPECT_EQ(w.block()->OptionDayYes(), p == 3);
            EXPECT_FALSE(w.daysPage()->SingleTrack());
            EXPECT_FALSE(w.daysPage()->MultiTrack());
            EXPECT_DOUBLE_EQ(w.daysPage()->value("NumberOfSchDayMT"), 0);
            EXPECT_DOUBLE_EQ(box(w, "CountySchoolTuitionFundElementary", kAda)->value(), 0);
            EXPECT_FALSE(w.host().dirty());
            program.prompts().clear();
            click(w, "cmdDelete");
            EXPECT_EQ(program.prompts().lastMessage(), "No record(s) to delete");
        });
    }
    EXPECT_EQ(program.db().scalar("SELECT COUNT(*) FROM DARV_FORM_NOTES WHERE SCHOOL_ID = 6110068").toInt(), 0);
    EXPECT_EQ(tracks(3, 6110076), (QStringList{"0:180"}));
}

// Delete of a school without a stored row: nothing deleted, the days page
// left with neither track mode; leaving Multi Track zeroes what it showed.
TEST_F(CountyCharterRevenueLimit, DeleteWithoutARowResetsTheTrackMode)
{
    const struct {
        int mode;
        const char* box;
        double left;
    } cases[] = {{1, "CtySchlTutFund", 0}, {0, "NumberOfSchDayST", 180}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        withoutRow(3);
        logonAs(kContact, "3");
        open([&](frmSciCs& w) {
            DaysPage& days = *w.daysPage();
            mouseClick(days.modes()->button(c.mode));
            if (c.mode == 1)
                pickTrack(w, "Track B");
            type(w, c.box, "180", kDays);
            type(w, "ROCPHigh", "7", kRocp);
            program.prompts().clear();
            click(w, "cmdDelete");
            EXPECT_EQ(program.prompts().messages(), QStringList{"No record(s) to delete"});
            EXPECT_FALSE(days.SingleTrack());
            EXPECT_FALSE(days.MultiTrack());
            EXPECT_EQ(days.SelectedTrack(), "");
            EXPECT_EQ(w.tracks()->currentTrack(), "");
            EXPECT_DOUBLE_EQ(days.value(c.box), c.left);
            EXPECT_DOUBLE_EQ(box(w, "ROCPHigh", kRocp)->value(), 7);
            EXPECT_TRUE(w.host().dirty());
            program.prompts().answer(Prompter::Answer::No);
        });
        EXPECT_FALSE(stored("SCHOOL_ID", 3).isValid());
    }
    EXPECT_EQ(tracks(3, 6110076), (QStringList{"0:180"}));
}

TEST_F(CountyCharterRevenueLimit, ClosingAfterARefusedSaveKeepsTheWindow)
{
    withoutRow(2);
    logonAs(kContact, "2");
    program.prompts().answer(Prompter::Answer::Yes);
    open([&](frmSciCs& w) {
        type(w, "Th7hourADAHigh", "300", kAda);
        EXPECT_FALSE(w.close());
        EXPECT_EQ(program.prompts().lastMessage(),
                  "Please respond to the question  Is this Charter School in its First Year of Operation?");
        EXPECT_TRUE(w.host().dirty());
        w.block()->firstYear()->button(1)->click();
    });
    EXPECT_DOUBLE_EQ(stored("Th7hourADAHigh", 2).toDouble(), 300);
    EXPECT_EQ(formStatus("NUM_RECORD", 2).toInt(), 1);
}

// Print from the screen of the multi-track and the single-track school, and in
// the print run: the ADA lines once, a track band per track row, the
// certificate line, and the zero labels of a school without track rows.
TEST_F(CountyCharterRevenueLimit, PrintsTheFormWithATrackBandPerTrackRow)
{
    logonAs(kContact, "3");
    open([&](frmSciCs& w) {
        type(w, "Th8hourADAHigh", "310", kAda);
        menuItem(w, "mnuFile_Print")->trigger();
        EXPECT_EQ(program.prompts().lastMessage(), "Current record not saved and cannot be printed");
        click(w, "cmdCancel");
        menuItem(w, "mnuFile_Print")->trigger();
    });
    logonAs("Tobias Wendt", "3");
    openFromGrid(kOffice, 55, [&](EntryHostWindow& w) { menuItem(w, "mnuFile_Print")->trigger(); });
    ASSERT_EQ(pdf->texts.size(), 2);
    const QString tracksText = PdfText::squeezed(pdf->texts[0]);
    const quint32 certificate = formStatus("CERTIFICATE_NUMBER", 3).toLongLong();
    const QString hex = QStringLiteral("%1").arg(certificate, 8, 16, QChar('0')).toUpper();
    EXPECT_TRUE(tracksText.contains("Attendance COE Charter School - Revenue Limit")) << tracksText.toStdString();
    EXPECT_TRUE(tracksText.contains("Certificate Number: " + hex)) << tracksText.toStdString();
    EXPECT_TRUE(tracksText.contains("Marrow County Charter")) << tracksText.toStdString();
    EXPECT_TRUE(tracksText.contains("A-1 12.50 8.25")) << tracksText.toStdString();
    EXPECT_TRUE(tracksText.contains("C-8 1,580 1,990")) << tracksText.toStdString();
    for (const char* track : {"TRACK A", "TRACK B", "TRACK C"})
        EXPECT_TRUE(tracksText.contains(track)) << track;
    EXPECT_EQ(tracksText.count("Multi Track"), 3);
    EXPECT_TRUE(tracksText.contains("D-2 176")) << tracksText.toStdString();
    const QString single = PdfText::squeezed(pdf->texts[1]);
    EXPECT_TRUE(single.contains("TRACK Single")) << single.toStdString();
    EXPECT_TRUE(single.contains("D-1 180")) << single.toStdString();
    EXPECT_EQ(pdf->faults, QStringList());

    // The print run: the school without track rows prints its zero labels.
    program.db().execute("DELETE FROM ScicsTrack WHERE SCHOOL_ID = 6110076");
    PrintState& state = printState();
    ASSERT_EQ(state.districtPrints.count(55), 1u);
    state.MultiPrintMode = true;
    state.PrintStatusText.clear();
    gGlobal().SchoolId = 6110076;
    state.districtPrints.at(55)(kOffice);
    gGlobal().SchoolId = 6110068;
    gGlobal().ReportPeriod = 1;
    state.districtPrints.at(55)(kOffice);
    state.MultiPrintMode = false;
    EXPECT_EQ(state.PrintStatusText, "\t-  Number of Record(s) Printed = 1\r\n"
                                     "\t-  No Records to Print\r\n");
    state.PrintStatusText.clear();
    ASSERT_EQ(pdf->texts.size(), 3);
    const QString zeros = PdfText::squeezed(pdf->texts[2]);
    EXPECT_TRUE(zeros.contains("D-1 0.00")) << zeros.toStdString();
    EXPECT_TRUE(zeros.contains("D-46 0.00")) << zeros.toStdString();
    EXPECT_EQ(pdf->faults, QStringList());
}
