/*
 * Computes record keys and the certificate numbers built on them. A RowKeyer turns each row into
 * its record text and takes the CRC of it as CERT_KEY; the keys of the rows, written in decimal
 * and joined, give a table's number through a second CRC, and several table numbers are combined
 * the same way. Rows must therefore be keyed before a group number is taken, and their order
 * matters. The shared connection supplies columns, sort keys and the basic-aid lookups.
 */
#include "framework/CertKeys.h"

#include "app/clsGlobalParam.h"
#include "data/Database.h"
#include "data/Recordset.h"
#include "data/clsDataAccess.h"
#include "data/clsMyAdoUtils.h"
#include "data/clsTableCols.h"
#include "framework/CertKeyText.h"
#include "framework/clsMyCRC32.h"

#include <map>
#include <optional>

namespace {

Database& conn()
{
    return clsMyAdoUtils::shared()->Conn();
}

// The district id that keys a basic-aid (CS_BA) row: the county office's when
// a charter school of the looked-up district is filled in by the district.
// Answers are kept for the one call that uses the object.
class BasicAidDistrict {
public:
    QString text(int county, int district, int ownDistrict)
    {
        // The answer depends on county and district alone, so many rows of the same district cost
        // one query.
        const auto key = std::make_pair(county, district);
        auto it = filledByDistrict_.find(key);
        if (it == filledByDistrict_.end()) {
            // Only the presence of a row matters: without one the scalar is invalid and the
            // district counts as not filled.
            const QVariant hit = conn().scalar(
                "select 1 from tkm_leas where county_id = ? and school_district_id = ? and lea_type = 4"
                " and cs_ba_charter_fill_by_dist = -1 limit 1",
                {county, district});
            it = filledByDistrict_.emplace(key, hit.isValid()).first;
        }
        if (!it->second)
            return QString::number(ownDistrict);
        // The office is looked up by the global object's county, not by the argument, so one
        // stored answer is enough.
        if (!countyOffice_) {
            const QVariant office = conn().scalar(
                "select school_district_id from tkm_leas where county_id = ? and lea_type = 2 limit 1",
                {gGlobal().CountyID});
            countyOffice_ = office.isValid() ? office.toString() : QString::number(ownDistrict);
        }
        return *countyOffice_;
    }

private:
    std::map<std::pair<int, int>, bool> filledByDistrict_;
    std::optional<QString> countyOffice_;
};

// Keys rows of one table: the column plan is read once per call.
class RowKeyer {
public:
    RowKeyer(const QString& table, const Recordset& rs)
        : plan_(CertKeyText::plan(rs, clsTableCols::columnsOf(conn(), table).toStringList()))
    {
        // Only CS_BA gets a replaced field; for other tables it stays -1 and the basic-aid lookup
        // is never run.
        if (table.toUpper() == QLatin1String("CS_BA")) {
            for (int f : plan_.fields)
                if (rs.field(f).name == QLatin1String("SCHOOL_DISTRICT_ID") ||
                    rs.field(f).column == QLatin1String("SCHOOL_DISTRICT_ID"))
                    plan_.replaced = f;
        }
    }

    // byGlobal: the basic-aid lookup takes the global object's county and
    // district instead of the row's own.
    QString text(const Recordset& rs, bool byGlobal)
    {
        return CertKeyText::recordText(rs, plan_, plan_.replaced < 0 ? QString() : replacement(rs, byGlobal));
    }

    qint32 key(const Recordset& rs, bool byGlobal)
    {
        // bytes_ is overwritten by each row, so the checksum must be taken before the next one is
        // formed.
        CertKeyText::formRecord(bytes_, rs, plan_, plan_.replaced < 0 ? QString() : replacement(rs, byGlobal));
        return clsMyCRC32::ofAnsi(bytes_);
    }

private:
    QString replacement(const Recordset& rs, bool byGlobal)
    {
        const int own = rs.value(plan_.replaced).toInt();
        const int county = byGlobal ? gGlobal().CountyID : rs.value("COUNTY_ID").toInt();
        // The row's own district is still passed on below, as it is the answer when no replacement
        // applies.
        const int district = byGlobal ? gGlobal().DistrictID : own;
        return basicAid_.text(county, district, own);
    }

    CertKeyText::Plan plan_;
    BasicAidDistrict basicAid_;
    std::string bytes_; // one record text after another
};

qint32 keyOfRowsInOrder(Recordset& rs)
{
    std::vector<QVariant> keys;
    // The field is resolved once, before the loop. The walk ends past the last row, and the keys
    // are taken in the order the recordset has at this moment.
    const int field = rs.fieldIndex("CERT_KEY");
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
        keys.push_back(rs.value(field));
    return CertKeys::GetKeysCertKey(keys);
}

} // namespace

QString CertKeys::fcnGetStringForCertKey(const QString& table, const Recordset& rs)
{
    // Reads the column plan anew on each call; for many rows a single RowKeyer is cheaper, as in
    // SetCertKeysInRs.
    return RowKeyer(table, rs).text(rs, false);
}

void CertKeys::SetCertKeysInRs(const QString& table, Recordset& rs, bool currentRowOnly)
{
    if (rs.RecordCount() == 0)
        return;
    RowKeyer keyer(table, rs);
    if (currentRowOnly) {
        // The plan leaves CERT_KEY out, so writing it does not affect the text and keying a row
        // twice gives the same key.
        rs.setValue("CERT_KEY", keyer.key(rs, false));
        return;
    }
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
        rs.setValue("CERT_KEY", keyer.key(rs, false));
}

qint32 CertKeys::GetGroupCertKey(Recordset& rs, const QString& sortClause)
{
    if (rs.RecordCount() == 0)
        return 0;
    rs.MoveFirst();
    // Takes the clause as GetSortOrder builds it: " Order by A, B" becomes "A, B". The prefix is
    // matched with its case.
    rs.setSort(QString(sortClause).remove(QStringLiteral("Order by")).trimmed());
    const qint32 key = keyOfRowsInOrder(rs);
    rs.setSort({});
    // Places the recordset past its last row, whichever row is current once the sort is cleared.
    rs.MoveLast();
    rs.MoveNext();
    return key;
}

qint32 CertKeys::GetKeysCertKey(const std::vector<QVariant>& certKeys)
{
    QString text;
    // Keys are joined in signed decimal without a separator: -5 and 12 give "-512". A null key
    // adds nothing.
    for (const QVariant& key : certKeys)
        text += CertKeyText::valueText(key, JetType::Long);
    return clsMyCRC32().GetCRC32(text);
}

qint32 CertKeys::GetTableCertKey(const clsGlobalParam& param, Recordset& rs, const QString& table)
{
    return rs.RecordCount() == 0 ? 0 : GetGroupCertKey(rs, GetSortOrder(param, table));
}

qint32 CertKeys::GetTablesCertKey(const std::vector<qint32>& tableNumbers)
{
    QString text;
    // The numbers 17, 0 and -5 give "17-5"; a table without rows has the number 0 and so leaves no
    // trace. The order of the list changes the result.
    for (qint32 number : tableNumbers)
        if (number != 0)
            text += QString::number(number);
    return clsMyCRC32().GetCRC32(text);
}

QString CertKeys::GetSortOrder(const clsGlobalParam& param, const QString& table)
{
    const QStringList keys = clsTableCols::keysOf(conn(), table.isEmpty() ? param.formname : table).toStringList();
    return keys.isEmpty() ? QString() : QStringLiteral(" Order by ") + keys.join(QStringLiteral(", "));
}

void CertKeys::genRecCertKey(const clsGlobalParam& param, Recordset& rs, const QString& table)
{
    if (rs.RecordCount() == 0)
        return;
    RowKeyer keyer(table.isEmpty() ? param.formname : table.toUpper(), rs);
    // Passing true makes the basic-aid lookup use the global county and district, where
    // SetCertKeysInRs uses those of the row.
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
        rs.setValue("CERT_KEY", keyer.key(rs, true));
}

qint32 CertKeys::genFormCertKey(Recordset& rs)
{
    if (rs.RecordCount() == 0)
        return 0;
    // No sort is applied, so the caller must have the rows in the order that the certificate is
    // meant to cover.
    return keyOfRowsInOrder(rs);
}

QString CertKeys::GetCertKeyFormatted(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || trimmed.size() >= 8)
        return text;
    // "1A2B" has four characters and gets four zeros: "00001A2B".
    return QString(8 - trimmed.size(), QChar('0')) + text;
}

QString CertKeys::certificateText(qint32 certificate)
{
    // The cast to unsigned keeps negative numbers in eight digits: -1 gives "FFFFFFFF", and 255
    // gives "000000FF".
    return GetCertKeyFormatted(QString::number(quint32(certificate), 16).toUpper());
}

qint32 CertKeys::certificateFromText(const QString& text)
{
    const QString t = text.trimmed();
    quint32 sum = 0;
    quint32 place = 1;
    // Works from the right: "1F" adds 15 * 1 and then 1 * 16, giving 31.
    for (qsizetype i = t.size() - 1; i >= 0; --i) {
        const QChar c = t.at(i).toUpper();
        if (c >= '0' && c <= '9')
            sum += quint32(c.unicode() - '0') * place;
        else if (c >= 'A' && c <= 'F')
            sum += quint32(c.unicode() - 'A' + 10) * place;
        // A character that is no digit still uses up its place. After eight places the factor
        // wraps to 0, so characters further left add nothing.
        place *= 16;
    }
    // Values from 2^31 up become negative again, so "FFFFFFFF" gives -1, the reverse of
    // certificateText.
    return qint32(sum);
}
