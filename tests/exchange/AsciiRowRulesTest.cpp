#include "TextExchangeFixture.h"

namespace {
const QString kFailure = "The file selected for import failed due to one or more of the following import criteria: \r\n";

// Class-size rows of a district that is not small, as a district user imports them.
class AsciiRowRulesTest : public TextExchangeFixture {
protected:
    AsciiRowRulesTest() { logon(3, 41, 68841); }
    // Each row: "school,grade,full period,size,classes,fraction".
    AsciiImportOutcome importRows(const QStringList& rows, const QString& period = "2")
    {
        QStringList lines{"BRL_SD_CSP_NEW,tags"};
        // The row "0,K,1,25,3,0.75" becomes "BRL_SD_CSP_NEW,41,68841,2003,2,0,K,1,25,3,0.75,".
        for (const QString& r : rows)
            lines << "BRL_SD_CSP_NEW,41,68841,2003," + period + "," + r + ",";
        return import(writeFile("class.txt", lines));
    }
};
}

TEST_F(AsciiRowRulesTest, ClassSizeRowsFollowTheirGradeAndPeriodLength)
{
    struct Case {
        QStringList rows;
        const char* reason; // empty: imported
    };
    // With full period 1 a fraction of 0.75 passes and 1.25 does not; with 0, 1 passes and 0.5
    // does not. Size 100 is too long for grade K, while grade F takes 1234567.
    const std::vector<Case> cases{
        {{"0,K,1,25,3,0.75", "0,O,0,20,2,1"}, ""},
        {{"0,X,1,25,3,0.75"}, "Line 2: GRADE must be O, K, F or S."},
        {{"0,K,1,25,3,1.25"}, "Line 2: FRACTION_IN_SESSION 1.25 does not fit the row's period length."},
        {{"0,K,0,25,3,0.5"}, "Line 2: FRACTION_IN_SESSION 0.5 does not fit the row's period length."},
        {{"0,K,1,100,3,0.75"}, "Line 2: AVG_CLASS_ENROLL_SIZE 100 is too long."},
        {{"0,F,1,1234567,3,0.75"}, ""},
        {{"0,K,1,25,12345,0.75"}, "Line 2: NO_CLASSES_SIZE is too long."},
        {{"6001001,O,1,25,3,0.75"}, "Line 2: only grade S rows may name a school."},
        {{"6001001,S,1,25,3,0.75"}, "District 68841 is not a small district and reports only excluded schools."},
    };
    for (const Case& c : cases) {
        // Rows taken by an earlier case must not bear on the next one.
        db().execute("delete from BRL_SD_CSP_NEW");
        const AsciiImportOutcome outcome = importRows(c.rows);
        const QString reason = QString::fromLatin1(c.reason);
        EXPECT_EQ(outcome.imported, reason.isEmpty()) << c.rows.join("|") << " " << outcome.failure;
        if (!reason.isEmpty()) {
            EXPECT_TRUE(outcome.failure.startsWith(kFailure));
            EXPECT_TRUE(outcome.failure.endsWith(reason)) << outcome.failure;
        }
    }
}

TEST_F(AsciiRowRulesTest, ClassSizeRowsAreReportedAtP2Only)
{
    logon(3, 41, 68841, 0, 1);
    const AsciiImportOutcome outcome = importRows({"0,K,1,25,3,0.75"}, "1");
    EXPECT_FALSE(outcome.imported);
    EXPECT_TRUE(outcome.failure.endsWith("Line 2: class-size rows are reported at P-2 only.")) << outcome.failure;
}
