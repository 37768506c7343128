#include "app/RecordsetListModel.h"

RecordsetListModel::RecordsetListModel(QObject* parent) : QAbstractListModel(parent) {}

void RecordsetListModel::setRows(Recordset rows, const QString& field)
{
    // A field the rows lack is refused here, by the recordset, rather than
    // when a view first paints a row.
    if (rows.isOpen() && rows.RecordCount() > 0)
        rows.valueAt(1, field);
    beginResetModel();
    rows_ = std::move(rows);
    field_ = field;
    endResetModel();
}

int RecordsetListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !rows_.isOpen() ? 0 : rows_.RecordCount();
}

QVariant RecordsetListModel::data(const QModelIndex& index, int role) const
{
    if ((role != Qt::DisplayRole && role != Qt::EditRole) || index.parent().isValid() || index.row() < 0 ||
        index.row() >= rowCount())
        return {};
    const QVariant v = rows_.valueAt(index.row() + 1, field_);
    return v.isValid() ? v.toString() : QString();
}
