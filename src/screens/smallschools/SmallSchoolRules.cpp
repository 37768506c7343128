/*
 * Holds the checks behind the small school screens: warnings that let a save go on, and refusals
 * returned as text, where empty text means no objection. warnings compares the two entered numbers
 * with the limits of the form, and dateRefusal holds the approval date against the fiscal year.
 * checkRefusal asks for the attendance form's edit check first and then, for flagged districts,
 * tests the sum of the elementary and high-school ADA, both of which come from attendanceTotal.
 */
#include "screens/smallschools/SmallSchoolRules.h"

#include "app/clsGlobalParam.h"
#include "data/Database.h"
#include "data/clsDataAccess.h"
#include "framework/CheckPrerequisite.h"
#include "framework/LeaKey.h"
#include "screens/common/DateText.h"

namespace {

// Shared by forms 112 and 110. The limit of 15 is also a number in limitsOf, so a change has to be
// made in both places.
const QString kEmployees = QStringLiteral(
    "Warning - The Number of FTE Certificated Employees should be greater than 0 and less than or equal to 15.  You "
    "may enter more than 15, however, it will not increase the overall funding amounts.");

// The bounds and texts of one form. There is no lower ADA bound here, because warnings tests the
// ADA against 0 on every form.
struct Limits {
    double countLow; // a count below it warns ...
    bool countLowInclusive; // ... or at it
    double countHigh;
    double adaHigh;
    QString countWarning;
    QString adaWarning;
};

// The ADA bounds end in .49 so that a figure with two decimals passes as long as it rounds to the
// whole number in the text: on form 111, 96.49 passes and 96.50 warns.
Limits limitsOf(int formNo)
{
    switch (formNo) {
    case 111:
        return {1, false, 4, 96.49,
                QStringLiteral("Warning - The Number of FTE Certificated Teachers should be greater than 0 and less than "
                               "or equal to 4.  You may enter more than 4, however, it will not increase the overall "
                               "funding amounts."),
                QStringLiteral("Warning - Elementary School ADA should be greater than 0 and less than or equal to 96.  "
                               "You may enter more than 96, however, it will not increase the overall funding amounts.")};
    case 112:
        return {0, true, 15, 286.49, kEmployees,
                QStringLiteral("Warning - High School ADA should be greater than 0 and less than or equal to 286.  You "
                               "may enter more than 286, however, it will not increase the overall funding amounts.")};
    default:
        return {1, false, 15, 286.49, kEmployees,
                QStringLiteral("Warning - High School Continuation Education ADA should be greater than 0 and less than "
                               "or equal to 286.  You may enter more than 286, however, it will not increase the overall "
                               "funding amounts.")};
    }
}

const QString kAdaBound = QStringLiteral(
    "Attendance School District ADA (Elementary + High) must be greater than 0 and less than 2501 to be eligible to "
    "complete this entry screen.\r\nCannot process edit check(s) now.");

// Adds the columns within the statement and stops at the null pointer that must close the list.
// The names become part of the SQL text, so they have to be fixed column names and never input.
double attendanceTotal(Database& db, const LeaKey& district, const char* const* columns)
{
    QStringList terms;
    // Each column gets its own IFNULL, because a single null would make the whole sum null: 120,
    // null and 30 give 150 this way.
    for (const char* const* c = columns; *c; ++c)
        terms << QStringLiteral("IFNULL(%1, 0)").arg(QLatin1String(*c));
    const QVariant total = db.scalar(QStringLiteral("SELECT %1 FROM ATT_SD WHERE %2")
                                         .arg(terms.join(QStringLiteral(" + ")), LeaKey::rowClause()),
                                     district.atDistrict().rowValues());
    return total.isValid() && !total.isNull() ? total.toDouble() : 0.0;
}

// True if an open district row of the report year carries the flag value -1; without such a row
// the ADA bound does not apply.
bool districtFlagged(Database& db, const clsGlobalParam& screen)
{
    return db.scalar(QStringLiteral("SELECT 1 FROM TKM_LEAS WHERE FISCAL_YEAR = ? AND SCHOOL_DISTRICT_ID = ? AND "
                                    "COUNTY_ID = ? AND STAT_TYPE = 'OPEN' AND LEA_TYPE = 3 AND EXCEPTION_SD_2501 = -1 "
                                    "LIMIT 1"),
                     {screen.ReportYear, screen.DistrictID, screen.CountyID})
        .isValid();
}

} // namespace

namespace SmallSchoolRules {

QStringList warnings(int formNo, double count, double ada)
{
    const Limits l = limitsOf(formNo);
    QStringList out;
    // For whole numbers both variants agree: 0 warns and 1 passes. They differ on fractions, as
    // 0.5 warns on form 111 and passes on 112.
    const bool countLow = l.countLowInclusive ? count <= l.countLow : count < l.countLow;
    if (countLow || count > l.countHigh)
        out << l.countWarning;
    // Tested apart from the count, so one save can give both texts: count 0 with ADA 100 on form
    // 111 does.
    if (ada <= 0 || ada > l.adaHigh)
        out << l.adaWarning;
    return out;
}

QString dateRefusal(QString& maskedText, int reportYear)
{
    // Works on a copy, so that text refused as invalid stays with the caller as it was typed.
    QString text = maskedText;
    if (text == DateText::kBlank || !DateText::IsValidDateText(text) || !DateText::dateOf(text).isValid())
        return QStringLiteral("Invalid date provided");
    // Comes before the range test, so a real date outside the fiscal year is written back too,
    // although it is refused.
    maskedText = text;
    const QDate date = DateText::dateOf(text);
    // Both ends belong to the range: for report year 2010, 1 July 2010 and 30 June 2011 pass.
    if (date < QDate(reportYear, 7, 1) || date > QDate(reportYear + 1, 6, 30))
        return QStringLiteral("Date Range should be between July 1st and June 30th of the current fiscal year.");
    return {};
}

double elementaryAda(Database& db, const LeaKey& district)
{
    // A further column goes before the nullptr, which ends the loop in attendanceTotal.
    static const char* const columns[] = {"ELEM_REGSCHL_KINDER", "ELEM_REGSCHL_GRADE1TO3", "ELEM_REGSCHL_GRADE4TO6",
                                          "ELEM_REGSCHL_GRADE7TO8", "ELEM_REGSCHL_OPP", "ELEM_REGSCHL_HOME",
                                          "ELEM_SP_EDU_SP_DAY_CLASS", "ELEM_EXT_YEAR_SP_EDU_DAY_CLASS", nullptr};
    return attendanceTotal(db, district, columns);
}

double highSchoolAda(Database& db, const LeaKey& district)
{
    static const char* const columns[] = {"HIGH_REGSCHL_GRADE9TO12", "HIGH_REGSCHL_OPP", "HIGH_REGSCHL_HOME",
                                          "HIGH_SP_EDU_SP_DAY_CLASS", "HIGH_EXT_YEAR_SP_EDU_DAY_CLASS", nullptr};
    return attendanceTotal(db, district, columns);
}

QString checkRefusal(const clsGlobalParam& screen, Database& db)
{
    // One key for the prerequisite and both totals: the attendance form at district level, not the
    // form and school of the screen.
    const LeaKey attendance = LeaKey::of(screen).atDistrict().forForm(21);
    if (QString refusal = CheckPrerequisite::refusal(db, attendance, QStringLiteral("Attendance School District"));
        !refusal.isEmpty())
        return refusal;
    // Form 110 has no ADA bound; testing it first also spares the query for the flag.
    if (screen.FormNo == 110 || !districtFlagged(db, screen))
        return {};
    // A total of 2500.99 passes, while 0 and 2501 are refused.
    const double total = elementaryAda(db, attendance) + highSchoolAda(db, attendance);
    return total <= 0 || total >= 2501 ? kAdaBound : QString();
}

} // namespace SmallSchoolRules
