#include "data/Database.h"
#include "data/clsDataAccess.h"
#include "data/clsTableCols.h"
#include "framework/LeaKey.h"
#include "screens/scics/SciCsRules.h"
#include "screens/scics/SciCsScreen.h"
#include "screens/scics/ScicsTrackRows.h"
#include "support/TestProgram.h"

#include <QSet>
#include <gtest/gtest.h>

// The county charter revenue-limit screen's description against its tables,
// and the track rows a save leaves, on the demo's Marrow County Charter
// (single track at P-2, tracks A to C at Annual).
namespace {

LeaKey marrow(int period)
{
    return {41, 10413, 6110068, 2003, period, 55};
}

// The school's track rows: "number:single days/track days/county tuition fund".
QStringList trackRows(Database& db, int period)
{
    Recordset rows = ScicsTrackRows::read(db, marrow(period));
    QStringList out;
    rows.forEachRow([&](Recordset& r) {
        EXPECT_FALSE(r.value("CERT_KEY").isNull());
        out << QStringLiteral("%1:%2/%3/%4")
                   .arg(r.value("TrackNumber").toInt())
                   .arg(r.value("NumberOfSchDayST").toInt())
                   .arg(r.value("NumberOfSchDayMT").toInt())
                   .arg(r.value("CtySchlTutFund").toDouble());
    });
    return out;
}

CharterEntry entry(bool ceased, bool single, const char* track, double days)
{
    CharterEntry e;
    e.ceased = ceased;
    e.firstYearNo = true;
    e.dater = QStringLiteral("__/__/____");
    e.days.singleTrack = single;
    e.days.multiTrack = !single;
    e.days.selectedTrack = QString::fromLatin1(track);
    if (single)
        e.days.singleTrackDays = days;
    else
        e.days.measures.insert(QStringLiteral("NumberOfSchDayMT"), days);
    e.days.measures.insert(QStringLiteral("CtySchlTutFund"), 9.5);
    return e;
}

} // namespace

TEST(SciCsScreen, EveryBoxEditsAColumnOfItsTable)
{
    TestProgram program(TestProgram::Data::SchemaOnly);
    const ScreenDescription& d = SciCsScreen::description();
    QSet<QString> columns;
    for (const QString& c : clsTableCols::columnsOf(program.db(), d.table).toStringList())
        columns.insert(c.toUpper());
    for (const QString& c : d.columns())
        EXPECT_TRUE(columns.contains(c.toUpper())) << c.toStdString();
    // Page 1's 68 boxes, page 2's 24 and page 3's 14 bound ones are the 106 figures a page shows.
    EXPECT_EQ(d.pages[0].cells().size(), 68u);
    EXPECT_EQ(d.pages[1].cells().size(), 24u);
    EXPECT_EQ(d.pages[2].cells().size(), 14u);
    // The five keys, 107 figures, the date, the two answers and the key.
    EXPECT_EQ(columns.size(), 116);
    QSet<QString> trackColumns;
    for (const QString& c : clsTableCols::columnsOf(program.db(), QStringLiteral("ScicsTrack")).toStringList())
        trackColumns.insert(c);
    for (const QString& m : ScicsTrackRows::measures())
        EXPECT_TRUE(trackColumns.contains(m)) << m.toStdString();
    EXPECT_EQ(d.pages[3].cells().size(), 46u);
    EXPECT_EQ(SciCsScreen::daysLines().size(), 46u);
}

// The track rows a save leaves, by period, track mode, track on view and cease answer.
TEST(ScicsTrackRows, RowsASaveLeavesByPeriodModeTrackAndCeaseAnswer)
{
    struct Case {
        const char* what;
        int period;
        CharterEntry entry;
        QStringList rows;
    };
    const Case cases[] = {
        {"P-2 ceased, single track: its row takes the days", 2, entry(true, true, "", 150), {"0:150/0/9.5"}},
        {"P-2 ceased, multi track: the track replaces the single track", 2, entry(true, false, "Track C", 170),
         {"3:0/170/9.5"}},
        {"P-2 not ceased: no row", 2, entry(false, true, "", 150), {}},
        {"Annual, the track on view: the other tracks stay", 3, entry(true, false, "Track B", 171),
         {"1:0/175/4", "2:0/171/9.5", "3:0/175/3.75"}},
        {"Annual, a track without a row is added", 3, entry(true, false, "Track E", 160),
         {"1:0/175/4", "2:0/176/3.75", "3:0/175/3.75", "5:0/160/9.5"}},
        {"Annual, single track: the tracks go", 3, entry(true, true, "", 180), {"0:180/0/9.5"}},
        {"Annual, no days on view: nothing changes", 3, entry(true, false, "Track B", 0),
         {"1:0/175/4", "2:0/176/3.75", "3:0/175/3.75"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestProgram program(TestProgram::Data::Demo);
        Transaction tx(program.db());
        ScicsTrackRows::save(program.db(), marrow(c.period), c.entry);
        tx.commit();
        EXPECT_EQ(trackRows(program.db(), c.period), c.rows);
    }
}

TEST(SciCsRules, SaveRefusalsInTheirOrder)
{
    TestProgram program(TestProgram::Data::SchemaOnly);
    const char* track = "Please select a track";
    struct Case {
        const char* what;
        int period;
        CharterEntry entry;
        std::function<void(CharterEntry&)> change;
        const char* refusal;
    };
    const Case cases[] = {
        {"complete", 2, entry(true, true, "", 150), [](CharterEntry&) {}, ""},
        {"Annual without a mode, before the first year", 3, entry(true, true, "", 150),
         [](CharterEntry& e) { e.days.singleTrack = false; e.firstYearNo = false; }, track},
        {"ceased without a mode", 2, entry(true, true, "", 150), [](CharterEntry& e) { e.days.singleTrack = false; },
         track},
        {"ceased, multi track without a track", 2, entry(true, false, "", 170), [](CharterEntry&) {}, track},
        {"ceased without days", 2, entry(true, false, "Track A", 0), [](CharterEntry&) {},
         "Days of Operation must be reported"},
        {"not ceased, nothing on the days page", 2, entry(false, false, "", 0),
         [](CharterEntry& e) { e.days.multiTrack = false; }, ""},
        {"first year unanswered", 2, entry(false, true, "", 0), [](CharterEntry& e) { e.firstYearNo = false; },
         "Please respond to the question  Is this Charter School in its First Year of Operation?"},
        {"first day of the year", 2, entry(false, true, "", 0),
         [](CharterEntry& e) { e.firstYearNo = false; e.firstYearYes = true; e.dater = "07/01/2003"; }, ""},
        {"a day before", 2, entry(false, true, "", 0),
         [](CharterEntry& e) { e.firstYearNo = false; e.firstYearYes = true; e.dater = "06/30/2003"; },
         "Date Range should be between July 1st and June 30th of the current fiscal year."},
    };
    for (const Case& c : cases) {
        CharterEntry e = c.entry;
        c.change(e);
        EXPECT_EQ(SciCsRules::refusal(e, marrow(c.period), program.db()), QString::fromLatin1(c.refusal)) << c.what;
    }
}
