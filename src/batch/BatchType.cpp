/*
 * Maps each batch type to its list text and catalogue flag column, and a logon group number to the
 * texts it may choose from. text, fromText and offered share the same three constants, so a text
 * picked from an offered list always converts back to its type.
 */
#include "batch/BatchType.h"

namespace {
const QString kCounty = QStringLiteral("County Revenue Limit");
const QString kDistrict = QStringLiteral("District Revenue Limit");
const QString kCharter = QStringLiteral("Charter Revenue Limit");
}

QString BatchTypes::text(BatchType type)
{
    switch (type) {
    case BatchType::County:
        return kCounty;
    case BatchType::District:
        return kDistrict;
    // Charter leaves the switch, so the return after it ends every path.
    case BatchType::Charter:
        break;
    }
    return kCharter;
}

std::optional<BatchType> BatchTypes::fromText(const QString& text)
{
    if (text == kCounty)
        return BatchType::County;
    if (text == kDistrict)
        return BatchType::District;
    if (text == kCharter)
        return BatchType::Charter;
    // The match is exact and case-sensitive; any other text gives no type.
    return std::nullopt;
}

QStringList BatchTypes::offered(int logonUserGroup)
{
    switch (logonUserGroup) {
    case 2:
        return {kCounty, kDistrict, kCharter};
    case 3:
        return {kDistrict, kCharter};
    case 4:
        return {kCharter};
    default:
        return {};
    }
}

QString BatchTypes::flagColumn(BatchType type)
{
    switch (type) {
    case BatchType::County:
        return QStringLiteral("COE");
    case BatchType::District:
        return QStringLiteral("SCHD");
    case BatchType::Charter:
        break;
    }
    return QStringLiteral("CHARTER");
}
