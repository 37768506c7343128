/*
 * Decides which program and LEA pairs may be exported from a database copy and writes a report
 * line for each eligible pair. run() crosses the programs with the requested LEAs, eligible()
 * drops pairs silently, and checkPair() records a pair or reports why not. reachedFile() then
 * looks the recorded pairs up in a database and corrects the lines of those it does not find. It
 * relies on parts_ and exported_ as run() left them, so run() comes first.
 */
#include "exchange/ExportCheck.h"

#include "app/clsGlobalParam.h"
#include "data/Database.h"
#include "framework/StatusStore.h"

namespace {
const QString kCrLf = QStringLiteral("\r\n");
const QString kNoCertificate = QStringLiteral("-- Not Exported: the form has no certificate number.");
const QString kNotChecked = QStringLiteral("-- Export Failed: the form has not been checked (Check/Save first).");
}

bool ExportCheck::eligible(const ExportProgram& program, const SelectedLea& lea) const
{
    const int type = program.programType;
    // These cases waive only the type match; the county and district tests below still apply. For
    // example, an LEA of type 2 may take form 27 of type 3, but only in the county of context_.gp.
    const bool typeException =
        (type == 5 && lea.selpaDistrictRegion.size() == 4 && lea.auCounty == QString::number(context_.gp.CountyID)) ||
        (context_.global.bDifferentSelpaLocation && request_.notAll) ||
        (lea.leaType == 2 && type == 3 && QList<int>{27, 28, 94, 95, 96, 212}.contains(program.formNo));
    if (lea.leaType != type && !typeException)
        return false;
    if ((type == 2 || type == 3 || type == 4) && lea.countyId != context_.gp.CountyID)
        return false;
    if (context_.global.LogonUserGroup == 3 && (type == 3 || type == 4) && lea.districtId != context_.gp.DistrictID)
        return false;
    return !(request_.invalidSharedProgram && request_.invalidSharedProgram(program.formNo, lea.leaType));
}

QString ExportCheck::reportLine(const ExportProgram& program, const SelectedLea& lea, const QString& message)
{
    // School 1234 gives "-0001234" and a tab, padded to seven digits; a school below 1 gives two
    // tabs instead.
    QString suffix;
    if (program.programType == 5 && lea.selpaDistrictRegion.size() == 4 && program.formNo != 96)
        suffix = "-" + lea.selpaDistrictRegion + "\t";
    else if (lea.schoolId < 1)
        suffix = QStringLiteral("\t\t");
    else
        suffix = QStringLiteral("-%1\t").arg(lea.schoolId, 7, 10, QLatin1Char('0'));
    return QStringLiteral("\t\tLEA: %1%2%3").arg(lea.districtId).arg(suffix, message) + kCrLf;
}

std::vector<ExportedPair> ExportCheck::run(Database& copy, const std::vector<ExportProgram>& programs)
{
    std::vector<ExportedPair> exported;
    parts_.clear();
    exported_.clear();
    if (programs.empty())
        return exported;
    QString group = programs.front().displayName;
    add("Export Group: " + group + kCrLf);
    for (const ExportProgram& program : programs) {
        // A heading is written on each change of name, so programs of one group must stand
        // together: names A, B, A would give three headings.
        if (program.displayName != group)
            add(kCrLf + kCrLf + "Export Group: " + program.displayName + kCrLf);
        for (const SelectedLea& lea : request_.leas)
            if (eligible(program, lea))
                checkPair(copy, program, lea, exported);
        group = program.displayName;
    }
    return exported;
}

void ExportCheck::checkPair(Database& copy, const ExportProgram& program, const SelectedLea& lea,
                            std::vector<ExportedPair>& exported)
{
    if (program.formNo == 96) {
        add(reportLine(program, lea, "-- Not applicable for Export."));
        return;
    }
    const ExportedPair pair{program.formNo, lea.countyId, lea.districtId, lea.schoolId};
    const LeaKey key = keyOf(pair);
    StatusStore status(copy);
    const Recordset rs = status.certification(key);
    if (rs.RecordCount() < 1) {
        add(reportLine(program, lea, "-- No Records to Export."));
        return;
    }
    const QVariant records = rs.value("NUM_RECORD");
    QString message;
    if (rs.value("CERTIFIED").toInt() != 0) {
        if (context_.correctionsMarked && rs.value("PY_FORMS_CORRECTED").toString() == QLatin1String("No")) {
            message = "-- No Corrections Reported.";
        } else if (!rs.value("CERTIFICATE_NUMBER").isValid()) {
            message = kNoCertificate;
        } else {
            exported.push_back(pair);
            // parts_.size() is taken before add() so that it is the index of the line about to be
            // written, which reachedFile() may replace.
            exported_.push_back({pair, program, lea, parts_.size()});
            add(reportLine(program, lea, "-- Number of Records Exported = " + records.toString()));
            return;
        }
    } else {
        // A missing count is reported first; only then does the status tell an unchecked form from
        // one that failed its edit check.
        message = !records.isValid()                             ? "-- No Records to Export."
                  : StatusStore::awaitsEditCheck(status.read(key)) ? kNotChecked
                                                                   : "-- Export Failed due to Error(s) in Edit Check.";
    }
    add(reportLine(program, lea, message));
    // Only refused pairs get here; exported pairs and those without a certification record have
    // returned above.
    status.remove(key);
}

LeaKey ExportCheck::keyOf(const ExportedPair& pair) const
{
    return LeaKey{.county = pair.countyId,
                  .district = pair.districtId,
                  .school = pair.schoolId,
                  .year = context_.global.ReportYear,
                  .period = context_.global.ReportPeriod,
                  .form = pair.formNo};
}

std::vector<ExportedPair> ExportCheck::reachedFile(Database& copy)
{
    std::vector<ExportedPair> reached;
    for (const Exported& e : exported_) {
        // A pair whose certification is absent from the given database is left out of the result,
        // and its earlier success line is overwritten.
        if (StatusStore(copy).certification(keyOf(e.pair)).RecordCount() > 0)
            reached.push_back(e.pair);
        else
            parts_[e.line] = reportLine(e.program, e.lea, "-- Not Exported.");
    }
    return reached;
}
