/*
 * Holds the certification questions of five roles and moves the answers between memory and
 * DarvLeaNotes. The texts and positions are built once as a table, from which roleOf picks an
 * entry by user group. load() fetches the role's row into rows_ and turns it into answers,
 * firstMissingComment checks answers, and save() puts them into the same rows_. load() must
 * therefore run before save(), which relies on the columns and the row that load() left there.
 */
#include "editcheck/CertQuestions.h"

#include "data/Database.h"
#include "data/clsDataAccess.h"
#include "framework/LeaKey.h"

namespace {

// Shared by all statements but the charter's. It starts with "that", so the text in front has to
// end with a space.
const QString kCertifyTail = QStringLiteral(
    "that to the best of my knowledge and belief, and with any exceptions noted, the data submitted herein are true "
    "and correct and that all data have been reported in accordance with state and federal laws and regulations.");
const QString kExceptions = QStringLiteral("Do you wish to note any exceptions to the data you are certifying and "
                                           "submitting?");
const QString kExceptionDetails =
    QStringLiteral("Please provide details of any exceptions to the data you are certifying and submitting");
const QString kVerifiedEach = QStringLiteral("1. Have you verified the certificate numbers for each program?");

// Column names count from 1 and the index from 0: ("Qn", 0) gives Qn1, and ("Qn", 0, "Comments")
// gives Qn1Comments.
QString column(const char* prefix, size_t index, const char* suffix = "")
{
    return QStringLiteral("%1%2%3").arg(QString::fromLatin1(prefix)).arg(index + 1).arg(QString::fromLatin1(suffix));
}

// The one question of the charter, SELPA and county auditor frames.
CertQuestions::Question exceptionsQuestion(const char* yes, const char* no, const char* box, int top, int boxTop)
{
    // The certificate question is number 1 on the frame, so the text here starts with 2. The tool
    // tips number only the stored questions and so agree with the columns: "1." belongs to Qn1.
    return {yes, no, box, "2. " + kExceptions, "1. " + kExceptions, kExceptionDetails, top, boxTop};
}

// Two orders matter here. roleOf finds a role by its position, and question i of a role is stored
// in column Qn(i+1), so moving a question would attach saved answers to another one.
std::vector<CertQuestions::Role> buildRoles()
{
    std::vector<CertQuestions::Role> r;
    // The values fill Role in the order of its members: 795 is the statement's height, 1080
    // certTop, 500 left and 675 the box height. Each question ends with its top and boxTop. The
    // four questions use Qn1 to Qn4.
    r.push_back({"COUNTY", "fraCounty", "County Superintendent/Designee",
                 "As the County Superintendent, I hereby certify in accordance with Education Code sections 41601 "
                 "and 42129, " + kCertifyTail,
                 795,
                 "1. Have you verified the certificate numbers for all school districts, charters, county auditor, "
                 "or SELPAs?",
                 "Option1", "Option2", 1080, 500, 675,
                 {{"optYes1County", "optNo1County", "txtQn1CommentsCounty",
                   "2. Have you modified any of the data received from a school district or SELPA or County Auditor?",
                   "1. Have you modified any of the data received from a School district or SELPA or County Auditor?",
                   "Please provide details of any modification of data received from a school district or SELPA or "
                   "County Auditor",
                   1680, 2160},
                  {"optYes2County", "optNo2County", "txtQn2CommentsCounty", "3. " + kExceptions, "2. " + kExceptions,
                   kExceptionDetails, 3000, 3360},
                  {"optYes3County", "optNo3County", "txtQn3CommentsCounty",
                   "4. Has any school district modified the data received from any charter school?",
                   "3. Has any school district modified the data received from any charter school?",
                   "Please provide details of school district modified the data received from any charter school",
                   4200, 4560},
                  {"optYes4County", "optNo4County", "txtQn4CommentsCounty",
                   "5. Have you modified any of the data received from any chartering entity or any charter school?",
                   "4. Have you modified any of the data received from any chartering entity or any school?",
                   "Please provide details of any data modified by you received from any chartering entity or any "
                   "charter school",
                   5400, 5760}}});
    // The Yes option is named before the No option. Here Option4 is Yes and Option3 is No, so the
    // numbers in the names do not tell which is which. The two questions use Qn1 and Qn2.
    r.push_back({"DISTRICT", "fraDistrict", "School District Superintendent/Designee",
                 "As the School district superintendent, I hereby certify in accordance with Education Code Section "
                 "41601 and 42129, " + kCertifyTail,
                 795, "1. Have you verified the certificate numbers for all charter schools or SELPAs?", "Option4",
                 "Option3", 1080, 700, 675,
                 {{"optYes1District", "optNo1District", "txtQn1CommentsDistrict", "2. " + kExceptions,
                   "1. " + kExceptions, kExceptionDetails, 1680, 2040},
                  {"optYes2District", "optNo2District", "txtQn2CommentsDistrict",
                   "3. Have you modified any of the data received from any charter school?",
                   "2. Has you modified any of the data received from any charter school?",
                   "Please provide details of any data modified by you received from any charter school", 2880,
                   3240}}});
    // This statement is written out whole, so a change to kCertifyTail does not reach it.
    r.push_back({"CHARTER", "fraCharter", "Charter School Administrator/Designee",
                 "As an official of the charter school who is responsible for reporting attendance, I hereby certify "
                 "in accordance with 5 ZRB 11966, that to the best of my knowledge and belief, and with any "
                 "exceptions noted, the data submitted herein are true and correct and that all data submitted "
                 "herein are reported for pupils whose attendance is eligible for public funding.",
                 855, kVerifiedEach, "Option5", "Option6", 1320, 650, 675,
                 {exceptionsQuestion("optYes1Charter", "optNo1Charter", "txtQn1CommentsCharter", 1800, 2040)}});
    r.push_back({"SELPA", "fraSELPA", "SELPA Administrator/Designee",
                 "As the SELPA Administrator, I hereby certify " + kCertifyTail, 855, kVerifiedEach, "Option9",
                 "Option10", 1200, 650, 675,
                 {exceptionsQuestion("optYes1SELPA", "optNo1SELPA", "txtQn1CommentsSELPA", 1680, 1920)}});
    // The county auditor's rows are stored under TYPE "TAX"; with another value here load() would
    // no longer find those already saved. Option8 is Yes and Option7 is No.
    r.push_back({"TAX", "fraTax", "County Auditor/Designee", "As the County Auditor, I hereby certify " + kCertifyTail,
                 975, kVerifiedEach, "Option8", "Option7", 1320, 650, 795,
                 {exceptionsQuestion("optYes1Tax", "optNo1Tax", "txtQn1CommentsTax", 1920, 2160)}});
    return r;
}

} // namespace

const std::vector<CertQuestions::Role>& CertQuestions::roles()
{
    // Built on the first call and kept until the program ends. roleOf hands out pointers into this
    // vector and CertQuestions keeps a reference to a role, so it must not change afterwards.
    static const std::vector<Role> all = buildRoles();
    return all;
}

const CertQuestions::Role* CertQuestions::roleOf(int logonUserGroup)
{
    // The position in this array is the index into roles(): group 5 stands at 3 and gives SELPA.
    // Group 6 is not listed and gives null. A new role needs an entry at the same position in
    // both.
    static const int groups[] = {2, 3, 4, 5, 7};
    for (size_t i = 0; i < std::size(groups); ++i)
        if (groups[i] == logonUserGroup)
            return &roles()[i];
    return nullptr;
}

std::vector<CertQuestions::Answer> CertQuestions::load()
{
    const LeaKey key{.county = lea_.CtyId, .district = lea_.distid, .school = lea_.SchId, .year = lea_.YearId, .period = lea_.PeriodId};
    // TYPE comes last in the condition and in the values, because the marks are filled in order.
    // SELECT * also brings in the table's key columns, which writeBack needs to change the row.
    rows_ = clsDataAccess::read(db_, "SELECT * FROM DarvLeaNotes WHERE " + LeaKey::rowClause() + " AND TYPE = ?",
                                key.rowValues() << role_.type);
    // Sized by the role's questions, so the caller gets one answer for each of them even when
    // there is no row.
    std::vector<Answer> answers(role_.questions.size());
    if (rows_.RecordCount() < 1)
        return answers;
    rows_.MoveFirst();
    for (size_t i = 0; i < answers.size(); ++i) {
        const QVariant answer = rows_.value(column("Qn", i));
        // Only 1 means Yes; null and other numbers read as No.
        answers[i].yes = answer.isValid() && answer.toInt() == 1;
        answers[i].comment = rows_.value(column("Qn", i, "Comments")).toString();
    }
    return answers;
}

std::optional<size_t> CertQuestions::firstMissingComment(const std::vector<Answer>& answers) const
{
    // A comment made of spaces alone counts as missing. With a No the comment is not looked at.
    for (size_t i = 0; i < answers.size(); ++i)
        if (answers[i].yes && answers[i].comment.trimmed().isEmpty())
            return i;
    return std::nullopt;
}

void CertQuestions::save(const std::vector<Answer>& answers)
{
    // No row was loaded, so one is added with the values load() searches by; if they differed, the
    // next load() would not find it.
    if (rows_.RecordCount() < 1) {
        rows_.AddNew();
        rows_.setValue("COUNTY_ID", lea_.CtyId);
        rows_.setValue("SCHOOL_DISTRICT_ID", lea_.distid);
        rows_.setValue("FISCAL_YEAR", lea_.YearId);
        rows_.setValue("PERIOD_ID", lea_.PeriodId);
        rows_.setValue("SCHOOL_ID", lea_.SchId);
        rows_.setValue("SCHOOL_DISTRICT_NAME", lea_.SchDistName);
        rows_.setValue("SCHOOL_NAME", lea_.SchName);
        rows_.setValue("TYPE", role_.type);
    }
    // The shorter list sets the limit, so surplus answers never reach columns for which the role
    // has no question. A comment is stored with a No as well.
    for (size_t i = 0; i < answers.size() && i < role_.questions.size(); ++i) {
        rows_.setValue(column("Qn", i), answers[i].yes ? 1 : 0);
        rows_.setValue(column("Qn", i, "Comments"), answers[i].comment);
    }
    try {
        clsDataAccess::writeBack(db_, rows_);
    } catch (...) {
        // A failed write leaves the changes pending in rows_. They are dropped here so that they
        // do not linger into a later save, and the error goes on to the caller.
        rows_.CancelBatch();
        throw;
    }
}
