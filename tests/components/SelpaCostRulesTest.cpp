/*
 * Runs the shipped rule book over single rows of SeCostPool and SeNpsLci and compares the errors
 * it raises with lists written by hand. Each case gets its own schema-only database, inserts its
 * row under the same LEA keys, reads it back as a recordset and passes it to CheckTable. The rows
 * that come back are reduced to sorted texts before the compare.
 */
#include "RuleBook.h"
#include "RulesValidate.h"

#include "data/Database.h"
#include "data/clsDataAccess.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

// The edit checks of the cost pool claims and the NPS/LCI estimates: no
// negative figure, and an agency's row (type 1) reports no ADA or tuition.
TEST(ShippedSelpaCostRules, ChecksOfTheRow)
{
    struct Case {
        const char* table;
        const char* values; // the row's columns beyond the LEA keys
        QStringList expected; // Error_Check|FieldName, sorted
    };
    const Case cases[] = {
        {"SeCostPool", "'T1', 41250.5, 0", {}},
        {"SeCostPool", "'T1', -1, -2", {"SECOSTPOOL_NEGATIVE|ThreSmallSELPA", "SECOSTPOOL_NEGATIVE|TotalNonPubSinglePlace"}},
        {"SeNpsLci", "0, 'N', 'C', 'L', 'X', 3.5, 1200, 40, 2", {}},
        {"SeNpsLci", "0, 'N', 'C', 'L', 'X', -1, 0, -3, 0", {"SENPSLCI_NEGATIVE|ADA", "SENPSLCI_NEGATIVE|RelatedCosts"}},
        {"SeNpsLci", "1, 'N', 'C', 'L', 'X', 0, 0, 40, 2", {}},
        {"SeNpsLci", "1, 'N', 'C', 'L', 'X', 2, 100, 40, 2", {"SENPSLCI_NPA|ADA", "SENPSLCI_NPA|TuitionCosts"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " " + c.values);
        TestProgram program(TestProgram::Data::SchemaOnly);
        const QString table = QString::fromLatin1(c.table);
        // This order gives the values of the cases their meaning: in the last one 1 is
        // NpsNpaTypeID, 2 is ADA and 100 is TuitionCosts, so ADA and TuitionCosts are reported
        // while RelatedCosts 40 passes.
        const QString columns = table == "SeCostPool"
                                    ? "TOVRAKStudentID, TotalNonPubSinglePlace, ThreSmallSELPA"
                                    : "NpsNpaTypeID, Name, code, LCIName, LCILicenseNumber, ADA, TuitionCosts, "
                                      "RelatedCosts, PupilCount";
        program.db().execute("INSERT INTO " + table + " (COUNTY_ID, SCHOOL_DISTRICT_ID, FISCAL_YEAR, PERIOD_ID, "
                             "SCHOOL_ID, " + columns + ") VALUES (41, 69005, 2003, 2, 4101, " +
                             QString::fromLatin1(c.values) + ")");
        Recordset row = clsDataAccess::read(program.db(), "SELECT * FROM " + table);
        QStringList got;
        RulesValidate(RuleBook::shipped()).CheckTable(table, row, nullptr).forEachRow([&](Recordset& e) {
            got << e.value("Error_Check").toString() + "|" + e.value("FieldName").toString();
            EXPECT_EQ(e.value("Error_Type").toString(), "E");
        });
        // Only got is sorted, so a new case must list its expected texts in ascending order. An
        // empty list matches only when CheckTable returned no rows.
        got.sort();
        EXPECT_EQ(got.join("\n").toStdString(), c.expected.join("\n").toStdString());
    }
}
