#include "screens/selpacosts/NpsIdentity.h"

#include "data/Recordset.h"
#include "data/clsDataAccess.h"
#include "framework/LeaKey.h"

namespace {

QString text(const Recordset& rs, const char* column)
{
    return rs.value(QLatin1String(column)).toString().trimmed();
}

} // namespace

std::vector<NpsIdentity> NpsIdentity::stored(Database& db, const LeaKey& key)
{
    const QString clause = LeaKey::rowClause();
    QVariantList values = key.rowValues();
    values << key.rowValues();
    Recordset rs = clsDataAccess::read(
        db,
        "SELECT Name, Address, City, State, Zip, LicenseNumber AS Code, UserAdded FROM SeCostPool WHERE " + clause +
            " UNION SELECT Name, NULL, NULL, NULL, NULL, code, UserAddedNpsNpa FROM SeNpsLci WHERE NpsNpaTypeID = 0 AND " +
            clause + " ORDER BY 1, 6",
        values);
    std::vector<NpsIdentity> schools;
    rs.forEachRow([&](Recordset& r) {
        NpsIdentity s{text(r, "Name"), text(r, "Address"), text(r, "City"), text(r, "State"), text(r, "Zip"),
                      text(r, "Code"), r.value(QStringLiteral("UserAdded")).toInt()};
        for (const NpsIdentity& known : schools)
            if (known.name == s.name && known.code == s.code)
                return;
        schools.push_back(s);
    });
    return schools;
}
