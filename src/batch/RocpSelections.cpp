/*
 * Builds the selections that turn stored ROC/P rows into argument sets for calculation calls. Each
 * function returns a closure that reads the database only when it is run for an LEA. Most are a
 * query and a row mapping handed to perRow; participation() picks its table while running, so it
 * loops over the rows itself.
 */
#include "batch/RocpSelections.h"

#include "batch/StepSelection.h"
#include "data/Database.h"
#include "data/clsDataAccess.h"

using namespace StepSelection;

namespace {
const QString kSmall = QStringLiteral("RocpSchoolRevLocal");
const QString kLocal = QStringLiteral("Rocplocal");
const QString kRocpColumns = QStringLiteral("ROP, school_district_id, ropname, county_id");
const QString kBySchool = QStringLiteral("school_district_id, school_id");
// The ROC/P whose rows are visited without their district columns.
constexpr qint32 kRocpWithoutDistrict = 74872;

// DISTINCT works on the whole column list: a ROC/P appears once per combination of the chosen
// columns, so adding columns can add calls.
StepQuery distinctRocps(const QString& table, const QString& columns = kRocpColumns)
{
    return {table, columns, {}, {}, true};
}

// Leaves the district arguments alone; perRow or participation() sets those.
void rocpAndName(const Recordset& row, BaseRevenueArgs& a)
{
    a.lngRocp = number(row, QStringLiteral("ROP"));
    a.RocpName = text(row, QStringLiteral("ROPNAME"));
}

// The ROC/P's rows of an LEA whose ROC/P type is not 1, whatever the year or county.
bool rocpHasLea(Database& db, qint32 rocp)
{
    // Only existence matters, hence LIMIT 1. A row with a null ROCP_TYPE does not count, since SQL
    // does not hold null to be different from 1.
    return clsDataAccess::read(db, QStringLiteral("SELECT 1 FROM TKM_LEAS WHERE ROCP = ? AND ROCP_TYPE <> 1 LIMIT 1"),
                               {rocp})
               .RecordCount() > 0;
}
}

StepCalls RocpSelections::smallSchools()
{
    return perRow({kSmall, QStringLiteral("*"), {}, kBySchool}, [](const Recordset& row, BaseRevenueArgs& a) {
        a.lngSchoolId = number(row, QStringLiteral("School_id"));
        a.lngRocp = number(row, QStringLiteral("ROP"));
        a.lngRocpDist = number(row, QStringLiteral("ROp_DIstrict"));
        a.RocpName = text(row, QStringLiteral("ROPNAME"));
        a.RocpDistName = text(row, QStringLiteral("ROPDISTNAME"));
        a.RocpSchoolName = text(row, QStringLiteral("HIGHSCHOOL"));
    });
}

StepCalls RocpSelections::localRocps()
{
    return perRow(distinctRocps(kLocal), rocpAndName);
}

StepCalls RocpSelections::smallSchoolRocps()
{
    return perRow(distinctRocps(kSmall), rocpAndName);
}

StepCalls RocpSelections::participation()
{
    return [](StepContext& ctx, const BaseRevenueArgs& base) {
        StepQuery chosen = distinctRocps(kLocal);
        Recordset local = chosen.open(ctx);
        // The first row decides for all rows whether the ROC/P district columns are read.
        if (local.RecordCount() > 0) {
            local.MoveFirst();
            if (number(local, QStringLiteral("ROP")) != kRocpWithoutDistrict)
                chosen = distinctRocps(kLocal, kRocpColumns + QStringLiteral(", rop_district, ropdistname"));
        }
        // Small-school rows replace the choice made above, and every row is visited, without
        // DISTINCT.
        if (distinctRocps(kSmall).hasRows(ctx))
            chosen = {kSmall, QStringLiteral("*"), {}, kBySchool};
        Recordset rows = chosen.open(ctx);
        std::vector<BaseRevenueArgs> calls;
        if (rows.RecordCount() == 0)
            return calls;
        rows.MoveFirst();
        // Only the first row's ROC/P is tested; if it fails, no row gets a call.
        if (!rocpHasLea(ctx.db, number(rows, QStringLiteral("ROP"))))
            return calls;
        rows.forEachRow([&](Recordset& row) {
            BaseRevenueArgs a = base;
            a.lngDistId = number(row, QStringLiteral("school_district_id"));
            rocpAndName(row, a);
            // Tests for the column, not its value: a null district takes this branch and passes 0
            // without a note.
            if (row.hasField(QStringLiteral("rop_district"))) {
                a.lngRocpDist = number(row, QStringLiteral("rop_district"));
                a.RocpDistName = text(row, QStringLiteral("ropdistname"));
            } else {
                ctx.notes << QStringLiteral("ROC/P %1 has no ROC/P district: district 0 and no district name passed.")
                                 .arg(a.lngRocp);
            }
            calls.push_back(std::move(a));
        });
        return calls;
    };
}
