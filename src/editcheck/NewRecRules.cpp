/*
 * Decides whether a new row may be added to a multi-record form and under which keys. The variant
 * chosen by variantFor steers the other steps: refusal looks at the picks, exists builds a
 * counting query from the keys, and accept writes the keys to the shared record or cancel zeroes
 * two of them. Keys arrive as variants and are turned into integers by wholeNumber and
 * splitHashedValue, which throw DbError on bad text. The residence check reads the global
 * parameter object, whereas the existence query takes its LEA, year and period from the calling
 * screen's copy.
 */
#include "editcheck/NewRecRules.h"

#include "app/clsGlobalParam.h"
#include "data/Database.h"
#include "data/DbError.h"
#include "editcheck/NewRecShared.h"

#include <QStringList>

namespace {

const QString kResident = QStringLiteral("Elementary and High School - NPS/LCI ADA - Resident");
const QString kNonResident = QStringLiteral("Elementary and High School - NPS/LCI ADA - Non Resident");
const QString kElementaryHigh = QStringLiteral("Elementary and High School - NPS/LCI ADA");
const QString kSupplemental = QStringLiteral("Supplemental Instructional Hours and Days of Operation");

bool isEmpty(const QString& text)
{
    return text.trimmed().isEmpty();
}

// Trims first, so " 12 " gives 12; a null value, blank text or "12a" throws, so that no such key
// becomes 0 unnoticed.
int wholeNumber(const QVariant& v)
{
    bool ok = false;
    const int n = v.toString().trimmed().toInt(&ok);
    if (!v.isValid() || !ok)
        throw DbError(QStringLiteral("The key \"%1\" is not a whole number.").arg(v.toString()));
    return n;
}

// Conditions and their values of the existence query.
struct KeyList {
    QStringList columns;
    QVariantList values;
    // Keeps condition and value at the same position, since each question mark is bound by order.
    void add(const QString& column, const QVariant& value)
    {
        columns << column + " = ?";
        values << value;
    }
};

} // namespace

NewRecRules::Variant NewRecRules::variantFor(int formNo, int infantTabMode)
{
    switch (formNo) {
    case 43: // the charter block grant in an elementary or high school district
    case 45:
        return Variant::Charter;
    case 94:
        return Variant::RocpDistrict;
    case 95:
        return Variant::Rocp;
    // Form 102 outside its two infant tabs drops through to Residence, as does a form number not
    // listed.
    case 102:
        if (infantTabMode == 1)
            return Variant::InfantAllocation;
        if (infantTabMode == 2)
            return Variant::InfantTransfer;
        break;
    default:
        break;
    }
    return Variant::Residence;
}

QStringList NewRecRules::charterTypes(const QString& districtType)
{
    const QString type = districtType.trimmed().toUpper();
    // Only a unified district splits the ADA type into resident and non-resident; the other two
    // known types get the joint one, and an unknown type gets an empty list.
    if (type == "UNIFIED")
        return {kResident, kNonResident, kSupplemental};
    if (type == "ELEMENTARY" || type == "HIGH")
        return {kElementaryHigh, kSupplemental};
    return {};
}

int NewRecRules::charterRecordType(const QString& typeText)
{
    // Compares whole texts because the joint text is also the start of the resident and
    // non-resident ones.
    if (typeText == kResident || typeText == kElementaryHigh)
        return 1;
    if (typeText == kNonResident)
        return 11;
    if (typeText == kSupplemental)
        return 2;
    return 0;
}

std::pair<int, int> NewRecRules::splitHashedValue(const QVariant& key)
{
    const QString text = key.toString();
    // Splits at the first colon: "12:345" gives 12 and 345, while "1:2:3" throws because "2:3" is
    // not a whole number.
    const qsizetype colon = text.indexOf(':');
    if (!key.isValid() || colon < 0)
        throw DbError(QStringLiteral("The key \"%1\" is not a district and a school.").arg(text));
    return {wholeNumber(text.left(colon)), wholeNumber(text.mid(colon + 1))};
}

QString NewRecRules::refusal(const Choice& c) const
{
    const bool rocp = variant_ == Variant::Rocp || variant_ == Variant::RocpDistrict;
    if (variant_ == Variant::InfantAllocation && isEmpty(c.second.text))
        return QStringLiteral("Please select a SELPA district");
    if (variant_ == Variant::InfantTransfer) {
        if (isEmpty(c.first.text))
            return QStringLiteral("Please select a SELPA AU");
        if (isEmpty(c.second.text))
            return QStringLiteral("Please select a SELPA district");
    }
    // Runs before the blank checks, so both keys must be present first; wholeNumber would throw on
    // a missing one. With county 10 and district 20 in work, the pick 10 and 20 is refused, and 10
    // and 21 goes on. Charter is exempt from this rule.
    if (variant_ == Variant::Residence && c.first.key.isValid() && c.second.key.isValid() &&
        wholeNumber(c.first.key) == global_.CountyID && wholeNumber(c.second.key) == global_.DistrictID)
        return QStringLiteral("The residence school district can not be the same as the attendance school district. "
                              "Please select a different district of residence");
    if ((variant_ == Variant::Residence || variant_ == Variant::Charter || rocp) && c.first.text.isEmpty())
        return rocp ? QStringLiteral("Please select a ROC/P") : QStringLiteral("Please select County of Residence");
    if (c.second.text.isEmpty())
        return rocp ? QStringLiteral("Please select a school district")
                    : QStringLiteral("Please select District of Residence");
    if (variant_ == Variant::Rocp && c.third.text.isEmpty())
        return QStringLiteral("Please select a small high school");
    if (variant_ == Variant::Charter && c.type.isEmpty())
        return QStringLiteral("Please select a Type");
    return {};
}

bool NewRecRules::exists(Database& db, const Choice& c) const
{
    KeyList keys;
    keys.add("county_id", screen_.CountyID);
    keys.add("school_district_id", screen_.DistrictID);
    keys.add("fiscal_year", screen_.ReportYear);
    keys.add("period_id", screen_.ReportPeriod);
    QString table;
    switch (variant_) {
    case Variant::Residence:
    case Variant::Charter:
        table = db.requireTable(shared_.NewRecTable);
        keys.add("SCHOOL_ID", screen_.SchoolId);
        keys.add("res_county_id", wholeNumber(c.first.key));
        keys.add("res_school_district_id", wholeNumber(c.second.key));
        if (variant_ == Variant::Charter) {
            keys.add("type", charterRecordType(c.type));
            // The form number follows from the district type, the same split as in charterTypes:
            // UNIFIED is 45 and the rest 43.
            keys.add("form_no", global_.DistrictType.trimmed().toUpper() == "UNIFIED" ? 45 : 43);
        }
        break;
    case Variant::Rocp:
        table = db.requireTable(shared_.NewRecTable);
        // Here the school is the picked small high school, not the school of the screen.
        keys.add("SCHOOL_ID", wholeNumber(c.third.key));
        keys.add("ROP", wholeNumber(c.first.key));
        keys.add("ROP_district", wholeNumber(c.second.key));
        break;
    case Variant::RocpDistrict:
        table = db.requireTable(shared_.NewRecTable);
        keys.add("SCHOOL_ID", screen_.SchoolId);
        keys.add("ROP", wholeNumber(c.first.key));
        keys.add("ROP_district", wholeNumber(c.second.key));
        break;
    case Variant::InfantAllocation: {
        table = db.requireTable(QStringLiteral("InfantFundingAllocation"));
        const auto district = splitHashedValue(c.second.key);
        keys.add("SCHOOL_ID", screen_.SchoolId);
        keys.add("SelpaAUDist", district.first);
        keys.add("SelpaAUDistSchoolId", district.second);
        break;
    }
    case Variant::InfantTransfer: {
        table = db.requireTable(QStringLiteral("InfantFundingTransfer"));
        const auto au = splitHashedValue(c.first.key);
        const auto district = splitHashedValue(c.second.key);
        keys.add("SCHOOL_ID", screen_.SchoolId);
        keys.add("SelpaAU", au.first);
        keys.add("SelpaAUSchoolId", au.second);
        keys.add("SelpaDist", district.first);
        keys.add("SelpaDistSchoolId", district.second);
        // Part of the key, so the same AU and district pair can stand once for each transfer type.
        keys.add("TrType", shared_.InfantTransferType);
        break;
    }
    }
    const QString sql = "SELECT COUNT(*) FROM " + table + " WHERE " + keys.columns.join(" AND ");
    return db.scalar(sql, keys.values).toInt() > 0;
}

// Every key is converted before the first write to shared_, so a DbError leaves the shared values
// as they were.
void NewRecRules::accept(const Choice& c) const
{
    if (variant_ == Variant::InfantAllocation) {
        std::tie(shared_.InfantDistrictId, shared_.InfantDistrictSchoolId) = splitHashedValue(c.second.key);
        return;
    }
    if (variant_ == Variant::InfantTransfer) {
        const auto au = splitHashedValue(c.first.key);
        const auto district = splitHashedValue(c.second.key);
        std::tie(shared_.InfantAuId, shared_.InfantAuSchoolId) = au;
        std::tie(shared_.InfantDistrictId, shared_.InfantDistrictSchoolId) = district;
        return;
    }
    // For the ROC/P variants these two are the ROC/P and its district, handed over in the county
    // and district fields.
    const int county = wholeNumber(c.first.key);
    const int district = wholeNumber(c.second.key);
    if (variant_ == Variant::Rocp)
        shared_.NewRecSchoolId = wholeNumber(c.third.key);
    if (variant_ == Variant::Charter)
        shared_.CharterRecordType = charterRecordType(c.type);
    shared_.NewRecCountyId = county;
    shared_.NewRecDistrictId = district;
}

void NewRecRules::cancel() const
{
    // The school, charter type and infant values keep what an earlier accept wrote.
    shared_.NewRecCountyId = 0;
    shared_.NewRecDistrictId = 0;
}
