/*
 * Runs the calculation through the batch window, closes the window, and then reads the stored
 * figures with RevenueLimitFigures::read. The run fills the tables as the county office, and a
 * later logon chooses whose figures are read. The tests cover the state before a run, the scope of
 * each kind of user, and how a stored amount turns into a line with a label and a formatted value.
 */
#include "BatchWindowFixture.h"

#include "batch/BatchScope.h"
#include "batch/RevenueLimitFigures.h"
#include "editcheck/modValidationCalculation.h"

// The figures a run stored, read back for the logon scope without a window.
namespace {

class RevenueLimitFiguresTest : public BatchWindowFixture {
protected:
    // The steps must really fill the tables here, since the tests read what a run stored and not
    // which steps it called.
    void SetUp() override
    {
        prepareForReal = true;
        ASSERT_TRUE(ComponentStatus(2003, 2));
    }
    // Exactly one log is the sign that the run completed; if there is none, the prompts shown are
    // printed as the reason. The logs are emptied so that the next run can be counted from zero.
    void run(const QString& type)
    {
        open();
        choose(type);
        buttonOf("cmdStart")->click();
        ASSERT_EQ(logs.size(), 1) << prompts().messages().join(" | ").toStdString();
        logs.clear();
        window.reset();
    }
    // The scope is taken from the globals at the moment of the call, so a logon after the run
    // changes whose figures are read.
    RevenueLimitFigures read(BatchType type) { return RevenueLimitFigures::read(program.db(), type, BatchScope::of(gGlobal())); }
    static QSet<int> column(Recordset rows, const char* name)
    {
        QSet<int> out;
        rows.forEachRow([&](Recordset& r) { out.insert(r.value(name).toInt()); });
        return out;
    }
};

} // namespace

TEST_F(RevenueLimitFiguresTest, NothingIsCalculatedBeforeARun)
{
    // A county whose districts never ran the calculation (the demo keeps one district's local revenue).
    program.db().execute("DELETE FROM DistLoRev");
    logon(2, 10413);
    // Without a run the result is flagged as not calculated and holds no rows, for both types.
    for (BatchType type : {BatchType::District, BatchType::Charter}) {
        const RevenueLimitFigures figures = read(type);
        EXPECT_FALSE(figures.calculated);
        EXPECT_EQ(figures.figures.RecordCount(), 0);
    }
}

TEST_F(RevenueLimitFiguresTest, EachUserReadsTheLeasOfItsScope)
{
    // Both runs are made as the county office, so the figures of the districts and the charter
    // schools exist before the narrower users read them.
    logon(2, 10413);
    run("Charter Revenue Limit");
    run("District Revenue Limit");
    struct Case {
        int group;
        int district;
        int school;
        BatchType type;
        const char* keyColumn;
        QSet<int> leas; // empty: every LEA but the county office
    };
    const Case cases[] = {
        {2, 10413, 0, BatchType::District, "DISTRICT_ID", {}},
        {3, 68932, 0, BatchType::District, "DISTRICT_ID", {68932}},
        {4, 69005, 6110001, BatchType::Charter, "SCHOOL_ID", {6110001}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        logon(c.group, c.district, c.school);
        const RevenueLimitFigures figures = read(c.type);
        EXPECT_TRUE(figures.calculated);
        ASSERT_GT(figures.figures.RecordCount(), 0);
        const QSet<int> leas = column(figures.figures, c.keyColumn);
        // The empty set stands for the county office's own reading, where only the absence of its
        // district 10413 is checked. The other two cases must find exactly their one LEA.
        if (c.leas.isEmpty())
            EXPECT_FALSE(leas.contains(10413));
        else
            EXPECT_EQ(leas, c.leas);
    }
}

TEST_F(RevenueLimitFiguresTest, AFigureIsAFilledAmountOfItsRowUnderItsStep)
{
    logon(2, 10413);
    run("District Revenue Limit");
    // Sedgeport's pupils by district of residence: one row a district, a null
    // amount in one of them; and a district's local revenue in dollars.
    ASSERT_EQ(program.db().execute("UPDATE BasicAidChoiceCalculation SET HIGH_ADA_TOT = NULL WHERE "
                                   "SCHOOL_DISTRICT_ID = 68932 AND RES_SCHOOL_DISTRICT_ID = 68973"),
              1);
    ASSERT_EQ(program.db().execute("UPDATE DistLoRev SET LoPropTax = 1250000 WHERE SCHOOL_DISTRICT_ID = 68932"), 1);
    // The county office reads several districts, so the loop below keeps the lines of 68932 alone.
    Recordset figures = read(BatchType::District).figures;
    QStringList lines;
    figures.forEachRow([&](Recordset& r) {
        if (r.value("DISTRICT_ID").toInt() == 68932)
            lines << r.value("LEA_NAME").toString() + " | " + r.value("CALCULATION").toString() + " | " +
                         r.value("FIGURE").toString() + " | " + r.value("AMOUNT").toString();
    });
    const QString choice = "Sedgeport Joint High | Basic Aid Choice / Court-Ordered Voluntary Pupil Transfer Calculation | ";
    // Column names are shown in words, HIGH_ADA_TOT as HIGH ADA TOT and LoPropTax as Lo Prop Tax.
    // Where a district has several rows, county and district of residence follow in brackets.
    // Pupils appear as plain numbers such as 7.5, dollars with separators and two decimals, so
    // 1250000 reads 1,250,000.00.
    for (const QString& expected : QStringList{choice + "HIGH ADA TOT (41-69005) | 19", choice + "Total ADA (36-73759) | 7.5",
                                    "Sedgeport Joint High | School District Local Revenue | Lo Prop Tax | 1,250,000.00"})
        EXPECT_TRUE(lines.contains(expected)) << expected.toStdString() << "\n" << lines.join("\n").toStdString();
    // A null amount is no figure; the row's other two amounts are.
    EXPECT_TRUE(lines.filter("HIGH ADA TOT (41-68973)").isEmpty());
    // The row has three amounts, and the one set to null above drops out.
    EXPECT_EQ(lines.filter("(41-68973)").size(), 2);
}
