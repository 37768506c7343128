/*
 * Prepares and calculates one table's rows for one LEA. Base_Revenue wraps prepare() in a
 * transaction and turns a failure into a message. prepare() selects the rows, adds a base row if
 * none is found, sets the step's values, points both parameter objects at the step, runs the
 * calculation and writes the rows back. The form number in the arguments decides which columns are
 * filled on the way. The order matters: the key and the lookups use the report year and period
 * from before the parameter objects are changed, and the calculation needs the step's values
 * already in the rows.
 */
#include "batch/BaseRevenue.h"

#include "app/clsGlobalParam.h"
#include "batch/PreparationMembers.h"
#include "data/Database.h"
#include "data/Recordset.h"
#include "data/clsDataAccess.h"
#include "editcheck/modValidationCalculation.h"
#include "framework/CertKeys.h"
#include "framework/LeaKey.h"

namespace {

// The batch type is compared with these texts exactly, case included.
const QString kCharterBatch = QStringLiteral("Charter Revenue Limit");
const QString kCountyBatch = QStringLiteral("County Revenue Limit");
const QString kDistrictBatch = QStringLiteral("District Revenue Limit");

// A step that cannot be completed; its message goes to the run's log.
struct StepFailure {
    QString message;
};

// A valid value passes unchanged. An invalid one, such as setRocpSums starts from when it gets no
// attendance table name, becomes 0.
QVariant orZero(const QVariant& v)
{
    return v.isValid() ? v : QVariant(0);
}

} // namespace

BaseRevenue::BaseRevenue(Database& db, clsGlobalParam& windowParam, BaseRevenueSettings settings)
    : db_(db), windowParam_(windowParam), settings_(std::move(settings))
{
}

bool BaseRevenue::charterBatch() const
{
    return settings_.batchType == kCharterBatch;
}

// Form 122 is tested first, so it wins over the table name. With the tax box at "1500.25", logon
// group 3 hands over that text and another group hands over 0. A charter run gets no user group
// for the high-risk youth table.
std::optional<NamedParameters> BaseRevenue::namedParameters(const BaseRevenueArgs& args,
                                                            const BaseRevenueSettings& settings)
{
    if (args.Intfrmno == 122)
        return NamedParameters{{QStringLiteral("LocalPropertyTax"), args.LogUserGroup == 3
                                                                         ? QVariant(settings.localPropertyTax)
                                                                         : QVariant(qint16(0))}};
    if (args.MyTable.compare(QLatin1String("HighRiskYouthBP"), Qt::CaseInsensitive) == 0) {
        if (settings.batchType == kCountyBatch)
            return NamedParameters{{QStringLiteral("UserGroup"), QStringLiteral("County")}};
        if (settings.batchType == kDistrictBatch)
            return NamedParameters{{QStringLiteral("UserGroup"), QStringLiteral("SchoolDistrict")}};
    }
    return std::nullopt;
}

bool BaseRevenue::Base_Revenue(const BaseRevenueArgs& args)
{
    failure_.clear();
    // The transaction covers only the database, so both parameter objects are copied here and put
    // back by hand after a failure.
    const clsGlobalParam global = gGlobal();
    const clsGlobalParam window = windowParam_;
    try {
        Transaction transaction(db_);
        prepare(args);
        transaction.commit();
        return true;
    } catch (const StepFailure& f) {
        // StepFailure does not derive from std::exception and needs its own handler; without it
        // the throw would leave this method before the parameter objects are restored.
        failure_ = f.message;
    } catch (const std::exception& e) {
        failure_ = QString::fromUtf8(e.what());
    }
    gGlobal() = global;
    windowParam_ = window;
    return false;
}

void BaseRevenue::prepare(const BaseRevenueArgs& args)
{
    const clsGlobalParam& global = gGlobal();
    const QString table = db_.requireTable(args.MyTable);
    const LeaKey key{global.CountyID, args.lngDistId, args.lngSchoolId, global.ReportYear, global.ReportPeriod, 0};
    const PreparationSelection selection = PreparationMembers::prepare(db_, table, args, key, charterBatch());
    // A table name cannot be a bound parameter, so the name that requireTable returned is put into
    // the text in quotes; the selection's values stay bound.
    const QString sql = "SELECT * FROM \"" + table + "\" WHERE " + selection.where;
    Recordset rows = clsDataAccess::read(db_, sql, selection.params);
    // A preparation that rebuilds its rows and ends with none has nothing to calculate. The call
    // still succeeds and commits, and the parameter objects stay untouched.
    if (selection.rebuilds && rows.RecordCount() == 0)
        return;
    if (rows.RecordCount() == 0) {
        addBaseRow(rows, args, key);
        clsDataAccess::writeBack(db_, rows);
        // Reads the new row back through the same selection, so the steps below work on it as the
        // database holds it.
        rows = clsDataAccess::read(db_, sql, selection.params);
    }
    setStepValues(rows, args, key);

    clsGlobalParam& program = gGlobal();
    program.formname = args.MyTable;
    // schoolName and setRocpSums read the year and period from the old windowParam_, so this reset
    // has to stay after setStepValues. The object is filled again by CopyTo, which must follow the
    // assignments to program.
    windowParam_ = clsGlobalParam();
    program.DistrictID = args.lngDistId;
    program.FormNo = args.Intfrmno;
    program.SchoolId = PreparationMembers::schoolLevel(args.Intfrmno) ? args.lngSchoolId : 0;
    program.CopyTo(windowParam_);

    const std::optional<NamedParameters> parameters = namedParameters(args, settings_);
    // The optional lives until the end of the method, so the pointer is valid throughout the
    // calculation; it is null for a step without named parameters.
    const CalculationResult calculation = runCalculation(args.MyTable, rows, parameters ? &*parameters : nullptr);
    // Throwing here also undoes a base row written above, since the transaction has not been
    // committed.
    if (calculation != CalculationResult::Done)
        throw StepFailure{calculation == CalculationResult::NoComponent
                              ? QStringLiteral("Cannot create calculation object")
                              : QStringLiteral("The calculation of %1 could not be completed.").arg(table)};

    clsDataAccess::writeBack(db_, rows);
    // The keys are set after the calculated values are written, so the second write is what stores
    // them.
    CertKeys::SetCertKeysInRs(windowParam_.formname, rows, false);
    clsDataAccess::writeBack(db_, rows);
}

void BaseRevenue::addBaseRow(Recordset& rows, const BaseRevenueArgs& args, const LeaKey& key)
{
    const int formNo = args.Intfrmno;
    rows.AddNew();
    rows.setValue(QStringLiteral("FISCAL_YEAR"), key.year);
    rows.setValue(QStringLiteral("PERIOD_ID"), key.period);
    rows.setValue(QStringLiteral("SCHOOL_DISTRICT_ID"), args.lngDistId);
    // Forms 64, 66 and 36 take the school in every run, forms 37 and 63 only in a charter run.
    // Form 37 in a district run therefore stores school 0.
    if (formNo == 64 || formNo == 66 || formNo == 36) {
        rows.setValue(QStringLiteral("SCHOOL_ID"), args.lngSchoolId);
    } else if ((formNo == 37 || formNo == 63) && charterBatch()) {
        rows.setValue(QStringLiteral("SCHOOL_ID"), args.lngSchoolId);
        const QVariant name = schoolName(args.lngSchoolId, QStringLiteral("Y"), key, true);
        if (name.isValid())
            rows.setValue(QStringLiteral("SCHOOL_NAME"), name);
    } else {
        rows.setValue(QStringLiteral("SCHOOL_ID"), 0);
    }
    if (formNo == 36 || formNo == 31) {
        rows.setValue(QStringLiteral("ROP"), args.lngRocp);
        rows.setValue(QStringLiteral("ROP_DISTRICT"), args.lngRocpDist);
    } else if (formNo == 32 || formNo == 33) {
        rows.setValue(QStringLiteral("ROP"), args.lngRocp);
        rows.setValue(QStringLiteral("ROPNAME"), args.RocpName);
    }
    rows.setValue(QStringLiteral("COUNTY_ID"), key.county);
    if (formNo == 66)
        rows.setValue(QStringLiteral("TYPE"), args.FeFhType);
}

// Gives an invalid variant when no open school matches, and the callers then leave SCHOOL_NAME
// alone. The district condition and its value are added together, which keeps the values in the
// order of the question marks.
QVariant BaseRevenue::schoolName(int schoolId, const QString& charterId, const LeaKey& key, bool inDistrict)
{
    QString sql = QStringLiteral("SELECT SCHOOL_NAME FROM TKM_LEAS WHERE LEA_TYPE = 4 AND STAT_TYPE = 'OPEN' AND "
                                 "CHARTER_ID = ? AND SCHOOL_ID = ? AND FISCAL_YEAR = ? AND COUNTY_ID = ?");
    QVariantList params{charterId, schoolId, windowParam_.ReportYear, key.county};
    if (inDistrict) {
        sql += QStringLiteral(" AND SCHOOL_DISTRICT_ID = ?");
        params << key.district;
    }
    Recordset found = clsDataAccess::read(db_, sql, params);
    if (found.RecordCount() == 0)
        return {};
    found.MoveFirst();
    return found.value(0);
}

// Runs for a row that was found as well as for one just added, so names and sums are refreshed on
// each call. A form without a case changes nothing here.
void BaseRevenue::setStepValues(Recordset& rows, const BaseRevenueArgs& args, const LeaKey& key)
{
    switch (args.Intfrmno) {
    case 33:
        rows.setValue(QStringLiteral("ROPNAME"), args.RocpName);
        setRocpSums(rows, args, key);
        break;
    case 31:
        rows.setValue(QStringLiteral("ROPNAME"), args.RocpName);
        rows.setValue(QStringLiteral("ROPDISTNAME"), args.RocpDistName);
        break;
    case 64:
    case 66: {
        // Unlike the charter lookup in addBaseRow, this one asks for CHARTER_ID 'N' and is not
        // narrowed to the district.
        const QVariant name = schoolName(args.lngSchoolId, QStringLiteral("N"), key, false);
        if (name.isValid())
            rows.setValue(QStringLiteral("SCHOOL_NAME"), name);
        break;
    }
    case 122:
        // A district user's tax frame is what the row keeps.
        if (args.LogUserGroup == 3) {
            rows.setValue(QStringLiteral("LoPropTax"), settings_.localPropertyTax.toDouble());
            rows.setValue(QStringLiteral("MiscFund"), settings_.miscFunds);
        }
        break;
    case 36:
        rows.setValue(QStringLiteral("ROPNAME"), args.RocpName);
        rows.setValue(QStringLiteral("ROPDISTNAME"), args.RocpDistName);
        rows.setValue(QStringLiteral("ROPSCHOOL"), args.RocpSchoolName);
        break;
    default:
        break;
    }
}

// Step 33: the district's annual ROC/P ADA (the county office's attendance for a
// ROC/P of type 1, else the district's) and the sums of its small-school rows.
void BaseRevenue::setRocpSums(Recordset& rows, const BaseRevenueArgs& args, const LeaKey& key)
{
    const int year = windowParam_.ReportYear;
    const int period = windowParam_.ReportPeriod;
    Recordset rocp = clsDataAccess::read(
        db_, QStringLiteral("SELECT ROCP_TYPE FROM TKM_LEAS WHERE SCHOOL_DISTRICT_ID = ? AND LEA_TYPE = 6 AND FISCAL_YEAR = ?"),
        {args.lngRocp, year});
    // The type decides which attendance table is summed, so a missing LEA row fails the whole
    // call.
    if (rocp.RecordCount() == 0)
        throw StepFailure{QStringLiteral("The ROC/P %1 has no LEA row for %2.").arg(args.lngRocp).arg(year)};
    rocp.MoveFirst();
    const bool countyRocp = rocp.value(0).toInt() == 1;
    const QString attendance = db_.catalogueName(countyRocp ? QStringLiteral("attcoe") : QStringLiteral("ATT_SD"));
    // The two attendance tables name their columns differently, so the sum has to be chosen by the
    // same test as the table.
    const QString sum = countyRocp ? QStringLiteral("ROCPElementary + ROCPHigh")
                                   : QStringLiteral("ELEM_REG_OCCU_ADA + HIGH_REG_OCCU_ADA");
    // The values follow the question marks in the condition below: district, year, county, period.
    // The second query appends the ROC/P as a fifth value for its extra condition.
    const QVariantList keys{args.lngDistId, year, key.county, period};
    const char* const where = " WHERE SCHOOL_DISTRICT_ID = ? AND FISCAL_YEAR = ? AND COUNTY_ID = ? AND PERIOD_ID = ?";
    const QVariant annual = attendance.isEmpty()
                                ? QVariant()
                                : db_.scalar("SELECT SUM(" + sum + ") FROM \"" + attendance + "\"" + where, keys);
    rows.setValue(QStringLiteral("EstAnnADA"), orZero(annual));
    Recordset totals = clsDataAccess::read(
        db_,
        QStringLiteral("SELECT SUM(ConcurrentlyEnrolledAnnualROPADAInTheSmallSchool), "
                       "SUM(ProratedSmallROPServiceAllocation), "
                       "SUM(EstimatedAnnualConcurrentlyEnrolledROPADAInTheSchool) FROM RocpAllSmallSchl") +
            where + QStringLiteral(" AND ROP = ?"),
        keys + QVariantList{args.lngRocp});
    // An aggregate query without GROUP BY returns one row even when nothing matches, so there is a
    // row to move to; its sums are then null.
    totals.MoveFirst();
    rows.setValue(QStringLiteral("CYROCPADASS"), orZero(totals.value(0)));
    rows.setValue(QStringLiteral("TotAnnROCPADA"), orZero(totals.value(1)));
    rows.setValue(QStringLiteral("TotSmallHighSchlAll"), orZero(totals.value(2)));
}
