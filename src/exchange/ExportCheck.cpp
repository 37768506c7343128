#include "exchange/ExportCheck.h"

#include "app/clsGlobalParam.h"
#include "data/Database.h"
#include "framework/StatusStore.h"

namespace {
const QString kCrLf = QStringLiteral("\r\n");
}

bool ExportCheck::eligible(const ExportProgram& program, const SelectedLea& lea) const
{
    const int type = program.programType;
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
    report_.clear();
    if (programs.empty())
        return exported;
    QString group = programs.front().displayName;
    report_ = "Export Group: " + group + kCrLf;
    for (const ExportProgram& program : programs) {
        if (program.displayName != group)
            report_ += kCrLf + kCrLf + "Export Group: " + program.displayName + kCrLf;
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
        report_ += reportLine(program, lea, "-- Not applicable for Export.");
        return;
    }
    const LeaKey key{.county = lea.countyId,
                     .district = lea.districtId,
                     .school = lea.schoolId,
                     .year = context_.global.ReportYear,
                     .period = context_.global.ReportPeriod,
                     .form = program.formNo};
    StatusStore status(copy);
    const Recordset rs = status.certification(key);
    if (rs.RecordCount() < 1) {
        report_ += reportLine(program, lea, "-- No Records to Export.");
        return;
    }
    const QVariant records = rs.value("NUM_RECORD");
    QString message;
    if (rs.value("CERTIFIED").toInt() != 0) {
        if (context_.correctionsMarked && rs.value("PY_FORMS_CORRECTED").toString() == QLatin1String("No")) {
            message = "-- No Corrections Reported.";
        } else {
            exported.push_back(ExportedPair{program.formNo, lea.countyId, lea.districtId, lea.schoolId});
            report_ += reportLine(program, lea, "-- Number of Records Exported = " + records.toString());
            return;
        }
    } else {
        message = records.isValid() ? "-- Export Failed due to Error(s) in Edit Check." : "-- No Records to Export.";
    }
    report_ += reportLine(program, lea, message);
    status.remove(key);
}
