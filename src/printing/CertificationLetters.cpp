/*
 * Walks programs and, within each, LEAs, and turns every pair that has a status row into one log
 * line. The row's verdict decides first; only a certified one leads on to CertificatePage, whose
 * outcome then picks the wording. A failed pair does not stop the run: its reason goes into its
 * line and the loop moves on. The blocks of all programs are handed to the print command at the
 * end, which returns the finished log.
 */
#include "printing/CertificationLetters.h"

#include "app/clsGlobalParam.h"
#include "framework/StatusStore.h"
#include "printing/CertificatePage.h"
#include "printing/CertificationRule.h"
#include "printing/ReportOutput.h"
#include "printing/RunLog.h"

namespace {
const QString kFailed = QStringLiteral(" - Print Failed due to Error(s) in Certification Process");

QString failedBecause(const QString& reason)
{
    return QStringLiteral(" - Print Failed: ") + reason;
}

// The outcome of one LEA's line: a letter only when its page was printed, and
// the cause in words where the errors of the process are not it.
QString letter(Database& db, const PrintProgram& program, const PrintLea& lea, clsGlobalParam& window, const Recordset& status)
{
    // Both other verdicts return from this switch, so an uncertified form never reaches
    // CertificatePage and leaves the window's form group untouched.
    switch (CertificationRule::verdict(status)) {
    case CertificationRule::Verdict::NotChecked:
        return failedBecause(RunLog::notChecked());
    case CertificationRule::Verdict::Failed:
        return kFailed;
    case CertificationRule::Verdict::Certified:
        break;
    }
    switch (CertificatePage::print(db, program.formName, lea, window)) {
    case CertificatePage::Outcome::Printed:
        return QStringLiteral(" - Certification Letter Generated");
    case CertificatePage::Outcome::NoStatement:
        return failedBecause(RunLog::noStatement());
    case CertificatePage::Outcome::NoExport:
        return failedBecause(RunLog::noExportInformation());
    case CertificatePage::Outcome::NotPrinted:
        break;
    }
    // The form is certified: the page only did not reach the printer or file.
    return QStringLiteral(" - ") + RunLog::printed(false, {});
}
} // namespace

QString CertificationLetters::run(Database& db, const std::vector<PrintProgram>& programs,
                                  const std::vector<PrintLea>& leas, clsGlobalParam& window, const QDateTime& start)
{
    const clsGlobalParam& g = gGlobal();
    PrintCommand command;
    QString body;
    for (const PrintProgram& program : programs) {
        QString group = QStringLiteral("Certification Group: ") + program.displayName + QStringLiteral("\r\n\r\n");
        for (const PrintLea& lea : leas) {
            // The status is looked up by the year and period of gGlobal(), whereas the page reads
            // those of window; the two must agree for a letter to match the status it rests on.
            Recordset status = StatusStore(db).read(
                {.county = lea.county, .district = lea.district, .school = lea.school, .year = g.ReportYear,
                 .period = g.ReportPeriod, .form = program.formNo});
            // A pair without a status row leaves no line, yet the program's heading stays, even
            // when none of its LEAs has one.
            if (status.RecordCount() == 0)
                continue;
            group += QStringLiteral("\t") + lea.logText() + letter(db, program, lea, window, status) + QStringLiteral("\r\n");
        }
        body += group + QStringLiteral("\r\n");
    }
    return command.log(QStringLiteral("Certification Printing.. Date and Time ") + RunLog::stamp(start) + QStringLiteral("\r\n\r\n"),
                       body + QStringLiteral("\r\nPrint Operation Completed."));
}
