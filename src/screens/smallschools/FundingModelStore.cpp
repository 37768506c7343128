/*
 * Reads and writes the FundingModel column of two school tables, so that a window can show a
 * district's schools as two lists and store them again. The entries of kTables drive both
 * directions: schools reads each table for one model and tags its items with the table name, and
 * save finds the item of a row by that name and the school id. periodOf stands apart from both and
 * settles which period's rows are meant.
 */
#include "screens/smallschools/FundingModelStore.h"

#include "app/clsGlobalParam.h"
#include "data/Database.h"
#include "data/clsDataAccess.h"
#include "framework/CertKeys.h"
#include "framework/LeaKey.h"
#include "framework/StatusStore.h"

namespace {

// One table, the form number its certificate is stored under, and the school type that can follow
// the list text.
struct Table {
    const char* name;
    int formNo;
    const char* type;
};

const Table kTables[] = {{"BRL_SD_NSHS_ADA", 112, "High School"}, {"BRL_SD_NSES_ADA", 111, "Elementary School"}};

// Compares table and school id together, since the id alone would not tell which table an item
// came from.
bool standsIn(const std::vector<FundingModelStore::School>& list, const QString& table, int school)
{
    return std::any_of(list.begin(), list.end(), [&](const FundingModelStore::School& s) {
        return s.schoolId == school && s.table.compare(table, Qt::CaseInsensitive) == 0;
    });
}

} // namespace

namespace FundingModelStore {

int periodOf(Database& db, int year, int period, int district)
{
    // Only period 3 needs the query. Period 1 comes back as 1; period 3 stays 3 if an open
    // district row of that year has the flag, and otherwise becomes 2.
    if (period != 3)
        return period;
    const bool migrant = db.scalar(QStringLiteral("SELECT 1 FROM TKM_LEAS WHERE SCHOOL_DISTRICT_ID = ? AND STAT_TYPE = "
                                                  "'OPEN' AND LEA_TYPE = 3 AND MigrantPopulation = -1 AND FISCAL_YEAR = ? "
                                                  "LIMIT 1"),
                                   {district, year})
                             .isValid();
    return migrant ? 3 : 2;
}

std::vector<School> schools(Database& db, const LeaKey& district, int model)
{
    std::vector<School> out;
    for (const Table& t : kTables) {
        // The values follow the order of the question marks: year, county and model, then those of
        // districtClause, which stands last in the subquery.
        Recordset rows = clsDataAccess::read(
            db,
            QStringLiteral("SELECT l.SCHOOL_DISTRICT_ID, l.SCHOOL_ID, l.SCHOOL_NAME FROM TKM_LEAS AS l WHERE "
                           "l.STAT_TYPE = 'OPEN' AND l.FISCAL_YEAR = ? AND l.COUNTY_ID = ? AND l.LEA_TYPE = 4 AND "
                           "l.SCHOOL_ID IN (SELECT SCHOOL_ID FROM %1 WHERE FundingModel = ? AND %2)")
                .arg(QLatin1String(t.name), LeaKey::districtClause()),
            QVariantList{district.year, district.county, model} + district.districtValues());
        for (rows.MoveFirst(); rows.RecordCount() > 0 && !rows.IsEOF(); rows.MoveNext()) {
            School s;
            s.table = QString::fromLatin1(t.name);
            s.schoolId = rows.value(QStringLiteral("SCHOOL_ID")).toInt();
            // School 1234 of district 56789 starts as "56789    0001234". The name goes in last,
            // so a percent sign in it cannot be taken for a placeholder.
            s.text = QStringLiteral("%1    %2    %3")
                         .arg(rows.value(QStringLiteral("SCHOOL_DISTRICT_ID")).toInt())
                         .arg(s.schoolId, 7, 10, QLatin1Char('0'))
                         .arg(rows.value(QStringLiteral("SCHOOL_NAME")).toString());
            if (s.schoolId == 2730133)
                s.text += QStringLiteral("  ") + QLatin1String(t.type);
            out.push_back(std::move(s));
        }
    }
    return out;
}

void save(Database& db, const LeaKey& district, const std::vector<School>& left, const std::vector<School>& right)
{
    Transaction tx(db);
    StatusStore store(db);
    for (const Table& t : kTables) {
        const QString table = QString::fromLatin1(t.name);
        Recordset rows = clsDataAccess::read(
            db, QStringLiteral("SELECT * FROM %1 WHERE %2").arg(table, LeaKey::districtClause()), district.districtValues());
        // Without rows there is nothing to certify, and the form's certificate number stays as it
        // is.
        if (rows.RecordCount() == 0)
            continue;
        for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext()) {
            const int school = rows.value(QStringLiteral("SCHOOL_ID")).toInt();
            // The left list is asked first, so an item standing in both lists would get 0.
            if (standsIn(left, table, school))
                rows.setValue(QStringLiteral("FundingModel"), 0);
            else if (standsIn(right, table, school))
                rows.setValue(QStringLiteral("FundingModel"), 1);
        }
        // Follows the loop and precedes the write, so that the new models and the new keys are
        // stored together.
        CertKeys::SetCertKeysInRs(table, rows, false);
        clsDataAccess::writeBack(db, rows);
        // Worked out from the rows once their keys are set, so it cannot move above that step.
        const qint32 certificate = CertKeys::GetGroupCertKey(rows, CertKeys::GetSortOrder({}, table));
        store.setCertificateInDistrict(district.forForm(t.formNo), certificate);
    }
    tx.commit();
}

} // namespace FundingModelStore
