#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The three batch types of the batch window. The window tells them apart by
// their list texts alone.
enum class BatchType { County, District, Charter };

namespace BatchTypes {
QString text(BatchType type);
std::optional<BatchType> fromText(const QString& text);
// The types offered to a logon user group, in list order; none for groups
// other than county office (2), school district (3) and charter school (4).
QStringList offered(int logonUserGroup);
// The catalogue's flag column that marks the type's calculated tables.
QString flagColumn(BatchType type);
}
