#include "printing/CertificationLetters.h"

#include "app/clsGlobalParam.h"
#include "framework/StatusStore.h"
#include "printing/CertificatePage.h"
#include "printing/CertificationRule.h"
#include "printing/ReportOutput.h"
#include "printing/RunLog.h"

QString CertificationLetters::run(Database& db, const std::vector<PrintProgram>& programs,
                                  const std::vector<PrintLea>& leas, clsGlobalParam& window, const QDateTime& start)
{
    const clsGlobalParam& g = gGlobal();
    PrintCommand command;
    QString body;
    for (const PrintProgram& program : programs) {
        QString group = QStringLiteral("Certification Group: ") + program.displayName + QStringLiteral("\r\n\r\n");
        for (const PrintLea& lea : leas) {
            Recordset status = StatusStore(db).read(
                {.county = lea.county, .district = lea.district, .school = lea.school, .year = g.ReportYear,
                 .period = g.ReportPeriod, .form = program.formNo});
            if (status.RecordCount() == 0)
                continue;
            // A line tells of a letter only when its page was printed.
            const bool printed = CertificationRule::certified(status)
                                 && CertificatePage::print(db, program.formName, lea, window);
            group += QStringLiteral("\t") + lea.logText()
                     + (printed ? QStringLiteral(" - Certification Letter Generated")
                                : QStringLiteral(" - Print Failed due to Error(s) in Certification Process"))
                     + QStringLiteral("\r\n");
        }
        body += group + QStringLiteral("\r\n");
    }
    return command.log(QStringLiteral("Certification Printing.. Date and Time ") + RunLog::stamp(start) + QStringLiteral("\r\n\r\n"),
                       body + QStringLiteral("\r\nPrint Operation Completed."));
}
