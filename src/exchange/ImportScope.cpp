/*
 * Works out once, from the LEA list, what the logged-on user's group may import, and then answers
 * row by row from memory. forUser runs the queries of the user's group and keeps the district,
 * school and county codes in sets; allows reads those sets and never goes back to the database.
 * The two switch on the same group number, so a rule changed in one usually needs its counterpart
 * changed in the other. A group without a branch in allows is refused everything.
 */
#include "exchange/ImportScope.h"

#include "app/clsGlobalParam.h"
#include "data/Database.h"
#include "exchange/ImportGroups.h"

#include <sqlite3.h>

namespace {

// The handle shows the current row only until the next step, so f has to copy out whatever it
// keeps.
template <typename F> void eachRow(Database& db, const QString& sql, const QVariantList& params, F&& f)
{
    Statement st(db, sql);
    st.bind(params);
    while (st.step())
        f(st.handle());
}

// Ends in WHERE, so a condition must follow. The column order, district then school, is the order
// in which addCodes reads them and in which the pairs are looked up.
const char* const kCodeListColumns = "SELECT SCHOOL_DISTRICT_ID, SCHOOL_ID FROM TKM_LEAS WHERE ";

} // namespace

ImportScope ImportScope::forUser(Database& db, const clsGlobalParam& global, const clsGlobalParam& window)
{
    ImportScope s;
    s.group_ = global.LogonUserGroup;
    s.selpaAu_ = global.bSelpaAu;
    s.county_ = window.CountyID;
    s.district_ = window.DistrictID;
    s.school_ = window.SchoolId;
    const int year = global.ReportYear;
    // The target is a set, so an LEA found by more than one query is held once.
    auto addCodes = [&s](sqlite3_stmt* st) { s.codeList_.insert({sqlite3_column_int(st, 0), sqlite3_column_int(st, 1)}); };

    if (s.group_ == 5) {
        eachRow(db,
                QString::fromLatin1(kCodeListColumns) +
                    "(LEA_TYPE = 3 OR LEA_TYPE = 2 OR LEA_TYPE = 5) AND SELPA_AU_REGION = ?"
                    " AND SELPA_AU_REGION IS NOT NULL AND SELPA_DISTRICTREGION IS NOT NULL",
                {window.AURegion}, addCodes);
    } else if (s.group_ == 3 && s.selpaAu_) {
        // One district can be listed with several regions, and the LEAs of each are gathered. The
        // window's region is used only when the query finds none.
        QStringList regions;
        eachRow(db, "SELECT SELPA_AU_REGION FROM TKM_LEAS WHERE LEA_TYPE = 5 AND SCHOOL_DISTRICT_ID = ?"
                    " AND STAT_TYPE = 'OPEN'",
                {s.district_}, [&regions](sqlite3_stmt* st) {
                    regions << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
                });
        if (regions.isEmpty())
            regions << window.AURegion;
        eachRow(db,
                QString::fromLatin1(kCodeListColumns) +
                    "COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? AND FISCAL_YEAR = ? AND LEA_TYPE = 3 AND STAT_TYPE = 'OPEN'",
                {s.county_, s.district_, year}, addCodes);
        for (const QString& region : regions)
            eachRow(db,
                    QString::fromLatin1(kCodeListColumns) +
                        "(LEA_TYPE = 3 OR LEA_TYPE = 2 OR LEA_TYPE = 5) AND SELPA_AU_REGION = ?"
                        " AND SELPA_AU_REGION IS NOT NULL AND SELPA_DISTRICTREGION IS NOT NULL AND STAT_TYPE = 'OPEN'",
                    {region}, addCodes);
    } else if (s.group_ == 3) {
        eachRow(db, "SELECT SCHOOL_ID FROM TKM_LEAS WHERE COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? AND LEA_TYPE = 4"
                    " AND CS_BA_CHARTER_FILL_BY_DIST = -1",
                {s.county_, s.district_}, [&s](sqlite3_stmt* st) { s.filledCharters_.insert(sqlite3_column_int(st, 0)); });
        if (!s.filledCharters_.isEmpty()) {
            // Without a county office there is no district under which charter rows could arrive,
            // so the charter list is emptied again. A filled list thus implies a known
            // countyOfficeDistrict_, which allows relies on.
            const QVariant office = db.scalar(
                "SELECT SCHOOL_DISTRICT_ID FROM TKM_LEAS WHERE COUNTY_ID = ? AND LEA_TYPE = 2 LIMIT 1", {s.county_});
            if (office.isValid())
                s.countyOfficeDistrict_ = office.toInt();
            else
                s.filledCharters_.clear();
        }
    } else if (s.group_ == 2) {
        // One pass over the LEAs of the administrative unit the county heads:
        // their counties, and whether any of them has a SELPA region.
        eachRow(db, "SELECT COUNTY_ID, SELPA_AU_REGION IS NOT NULL AND SELPA_DISTRICTREGION IS NOT NULL FROM TKM_LEAS"
                    " WHERE AU_COUNTY = ? AND FISCAL_YEAR = ? AND (LEA_TYPE = 2 OR LEA_TYPE = 3 OR LEA_TYPE = 5)"
                    " AND STAT_TYPE = 'OPEN'",
                {s.county_, year}, [&s](sqlite3_stmt* st) {
                    s.counties_.insert(sqlite3_column_int(st, 0));
                    // A single LEA with both region columns set is enough to turn the flag on, and
                    // later rows can't turn it off.
                    s.auCounty_ = s.auCounty_ || sqlite3_column_int(st, 1) != 0;
                });
        // The list is needed only with auCounty_ set, as allows compares with the user's own
        // district otherwise. A NULL AU_COUNTY fails the <> test, so such a district doesn't enter
        // the list.
        if (s.auCounty_)
            eachRow(db, "SELECT SCHOOL_DISTRICT_ID FROM TKM_LEAS WHERE COUNTY_ID = ? AND AU_COUNTY <> ?"
                        " AND FISCAL_YEAR = ? AND LEA_TYPE = 3 AND STAT_TYPE = 'OPEN'",
                    {s.county_, s.county_, year},
                    [&s](sqlite3_stmt* st) { s.otherAuDistricts_.insert(sqlite3_column_int(st, 0)); });
        eachRow(db, "SELECT COUNTY_ID FROM TKM_LEAS WHERE COUNTY_ID = ? AND FISCAL_YEAR = ? AND LEA_TYPE = 2"
                    " AND STAT_TYPE = 'OPEN'",
                {s.county_, year}, [&s](sqlite3_stmt* st) { s.counties_.insert(sqlite3_column_int(st, 0)); });
    }
    return s;
}

bool ImportScope::allows(int county, int district, int school, int formNo) const
{
    const bool anyForm = formNo == kAnyForm;
    // With kAnyForm each form test below has to pass, so that only the LEA decides.
    const bool selpaForm = anyForm || ImportGroups::isSelpaForm(formNo);
    switch (group_) {
    case 4:
        return school == school_;
    case 7:
        return county == county_ && (anyForm || formNo == 29);
    case 5:
        if (!selpaForm)
            return false;
        // Inside the user's own district the school alone decides and the list isn't consulted.
        // With own codes 10 and 0, the pair 10/5 is refused even if listed, while 20/5 passes when
        // it is listed.
        return district == district_ ? school == school_ : codeList_.contains({district, school});
    case 3:
        if (district == district_)
            return true;
        if (selpaAu_)
            return selpaForm && codeList_.contains({district, school});
        // Such rows carry the county office's district, not the user's, so the charter is
        // recognised by its school number, and only for form 50.
        return fillsCharters() && district == countyOfficeDistrict_ && (anyForm || formNo == 50) &&
               filledCharters_.contains(school);
    case 2:
        if (county != county_)
            return selpaForm && counties_.contains(county);
        // kAnyForm is tested first because selpaForm is true for it as well; some form of any LEA
        // in the user's own county is always allowed.
        if (anyForm || !ImportGroups::isSelpaForm(formNo))
            return true;
        return auCounty_ ? !otherAuDistricts_.contains(district) : district == district_;
    default:
        return false;
    }
}
