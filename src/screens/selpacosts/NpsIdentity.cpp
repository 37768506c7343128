/*
 * Collects the schools, agencies and institutions named in a LEA's stored rows into lists of
 * identities. The queries give their columns the same seven names, so distinct() can read them
 * all; it keeps the first row of a name and code pair, which leaves it to the ORDER BY whose
 * address and user-added mark survive.
 */
#include "screens/selpacosts/NpsIdentity.h"

#include "data/Recordset.h"
#include "data/clsDataAccess.h"
#include "framework/LeaKey.h"

namespace {

// A null column comes out as empty text and so compares equal to a blank one.
QString text(const Recordset& rs, const char* column)
{
    return rs.value(QLatin1String(column)).toString().trimmed();
}

// The rows' identities, each once by name and code (without case, as the columns compare).
std::vector<NpsIdentity> distinct(Recordset rs)
{
    std::vector<NpsIdentity> out;
    rs.forEachRow([&](Recordset& r) {
        NpsIdentity s{text(r, "Name"), text(r, "Address"), text(r, "City"), text(r, "State"), text(r, "Zip"),
                      text(r, "Code"), r.value(QStringLiteral("UserAdded")).toInt()};
        for (const NpsIdentity& known : out)
            if (known.name.compare(s.name, Qt::CaseInsensitive) == 0 &&
                known.code.compare(s.code, Qt::CaseInsensitive) == 0)
                return;
        out.push_back(s);
    });
    return out;
}

} // namespace

std::vector<NpsIdentity> NpsIdentity::stored(Database& db, const LeaKey& key, int type)
{
    const QString clause = LeaKey::rowClause();
    const QString estimates = "SELECT Name, NULL AS Address, NULL AS City, NULL AS State, NULL AS Zip, code AS Code, "
                              "UserAddedNpsNpa AS UserAdded FROM SeNpsLci WHERE NpsNpaTypeID = ? AND " + clause;
    QVariantList values{type};
    values << key.rowValues();
    QString sql = estimates;
    if (type == 0) {
        // UNION ALL may repeat a school, and distinct() drops the repeats. With "Oak School", code
        // 12, in both tables, the cost pool row with an address sorts as 0 on Address IS NULL and
        // the estimate as 1, so the address is kept.
        sql = "SELECT Name, Address, City, State, Zip, LicenseNumber AS Code, UserAdded FROM SeCostPool WHERE " +
              clause + " UNION ALL " + estimates;
        // The values follow the question marks: the cost pool's key, then the type, then the
        // estimates' key.
        values = key.rowValues() << values;
    }
    // A school with its address before the same school named by an estimate.
    return distinct(clsDataAccess::read(
        db, "SELECT * FROM (" + sql + ") ORDER BY Name, Code, Address IS NULL", values));
}

std::vector<NpsIdentity> NpsIdentity::storedLcis(Database& db, const LeaKey& key)
{
    // Sorts by position, 1 being the name and 6 the licence number. NpsNpaTypeID is no condition
    // here, so the estimates of schools and agencies both count.
    return distinct(clsDataAccess::read(
        db,
        "SELECT LCIName AS Name, LCIAddress AS Address, LCICity AS City, LCIState AS State, LCIZip AS Zip, "
        "LCILicenseNumber AS Code, UserAddedLci AS UserAdded FROM SeNpsLci WHERE " + LeaKey::rowClause() +
            " ORDER BY 1, 6",
        key.rowValues()));
}
