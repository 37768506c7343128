/*
 * Decides whether a run may start, stopping at the first check that fails. District batches first
 * ask about small schools and then, for group 3, need an amount in the tax box; group 2 needs
 * stored tax rows unless the batch is a charter one. The checks read the scope's year and period
 * and talk to the user through the prompter.
 */
#include "batch/StartChecks.h"

#include "app/Product.h"
#include "batch/BatchScope.h"
#include "data/Database.h"
#include "data/clsDataAccess.h"
#include "platform/Prompter.h"

namespace {
struct SmallSchools {
    bool exist = false;
    bool smallSchoolModel = false; // a school with funding model 0
};

SmallSchools smallSchools(Database& db, const QString& table, const BatchScope& s)
{
    QString sql = QStringLiteral("SELECT FundingModel FROM ") + table +
                  QStringLiteral(" WHERE COUNTY_ID = ? AND FISCAL_YEAR = ? AND PERIOD_ID = ?");
    QVariantList values{s.county, s.year, s.period};
    // Group 3 looks at its own district only; other groups look at the whole county.
    if (s.group == 3) {
        sql += QStringLiteral(" AND SCHOOL_DISTRICT_ID = ?");
        values << s.district;
    }
    Recordset rows = clsDataAccess::read(db, sql, values);
    SmallSchools out{rows.RecordCount() > 0, false};
    // The filter narrows the loaded rows, and RecordCount then counts only those left, so "exist"
    // has to be taken before it.
    rows.setFilter(QStringLiteral("FundingModel = 0"));
    out.smallSchoolModel = rows.RecordCount() > 0;
    return out;
}

// The query yields 1 or no row at all, so a valid value means that a row exists.
bool taxRows(Database& db, int taxType, const BatchScope& s)
{
    return db.scalar(QStringLiteral("SELECT 1 FROM tax WHERE TAXTYPE = ? AND COUNTY_ID = ? AND FISCAL_YEAR = ? AND "
                                    "PERIOD_ID = ? LIMIT 1"),
                     {taxType, s.county, s.year, s.period})
        .isValid();
}

void inform(const QString& text)
{
    prompter().message(text, kProductTitle, Prompter::Icon::Information, Prompter::Buttons::Ok);
}
}

StartChecks::Outcome StartChecks::check(Database& db, BatchType type, const BatchScope& scope, double localPropertyTax)
{
    if (type == BatchType::District && !smallSchoolsConfirmed(db, scope))
        return Outcome::Refused;
    // Written as a negation so that zero, negative amounts and NaN are all refused.
    if (type == BatchType::District && scope.group == 3 && !(localPropertyTax > 0)) {
        inform(QStringLiteral("Local Property Taxes is required!"));
        return Outcome::RefusedTaxBox;
    }
    if (scope.group == 2 && type != BatchType::Charter && !taxRowsPresent(db, type, scope))
        return Outcome::Refused;
    return Outcome::Pass;
}

bool StartChecks::smallSchoolsConfirmed(Database& db, const BatchScope& scope)
{
    const SmallSchools high = smallSchools(db, QStringLiteral("BRL_SD_NSHS_ADA"), scope);
    const SmallSchools elementary = smallSchools(db, QStringLiteral("BRL_SD_NSES_ADA"), scope);
    // Asks only when rows exist and neither table has a model 0. Rows with model 1 in one table
    // and none in the other lead to the question; a single 0 in either table avoids it.
    if (!(high.exist || elementary.exist) || high.smallSchoolModel || elementary.smallSchoolModel)
        return true;
    const QString text =
        QStringLiteral("There were no selections made in the Small School Funding Model.  \r\n"
                       "If you have necessary small schools that should be funded using the small school funding "
                       "model, please make appropriate selections in the Small School Funding Model located in the "
                       "Tools menu. \r\n"
                       "Click Yes to Continue Processing or No to Exit Processing");
    // Any answer other than Yes refuses the start.
    return prompter().message(text, kProductTitle, Prompter::Icon::Question, Prompter::Buttons::YesNo) ==
           Prompter::Answer::Yes;
}

bool StartChecks::taxRowsPresent(Database& db, BatchType type, const BatchScope& scope)
{
    // Rows of tax type 0 are not needed for a district batch or in county 2, and are then not
    // queried.
    const bool county = type == BatchType::District || scope.county == 2 || taxRows(db, 0, scope);
    const bool district = taxRows(db, 1, scope);
    if (county && district)
        return true;
    // At least one is missing here: with type 0 rows present and type 1 rows absent, the text says
    // "District".
    const QString missing = !county && !district ? QStringLiteral("County and District")
                            : county            ? QStringLiteral("District")
                                                : QStringLiteral("County");
    inform(QStringLiteral("Local Property Taxes is required! for %1 to continue the process").arg(missing));
    return false;
}
