/*
 * Copies a recordset's visible rows into rows_ and serves cells to Qt views from that copy.
 * setRecordset and refresh take the copy inside a model reset; edits made to the recordset later
 * do not show until refresh is called. Field names and the column count are read from the live
 * recordset, while the row count and values come from the copy. Formats and captions are looked up
 * by field name when text is asked for.
 */
#include "data/RecordsetModel.h"

#include <QDateTime>

RecordsetModel::RecordsetModel(QObject* parent) : QAbstractTableModel(parent) {}

void RecordsetModel::setRecordset(std::shared_ptr<Recordset> rs)
{
    // The swap and the copy both happen inside the reset, so a view does not combine the new
    // recordset's columns with the old rows.
    beginResetModel();
    rs_ = std::move(rs);
    snapshot();
    endResetModel();
}

void RecordsetModel::refresh()
{
    beginResetModel();
    snapshot();
    endResetModel();
}

void RecordsetModel::snapshot()
{
    rows_.clear();
    if (!rs_ || !rs_->isOpen())
        return;
    Recordset& rs = *rs_;
    const bool bof = rs.IsBOF();
    const bool eof = rs.IsEOF();
    const int position = rs.AbsolutePosition();
    rows_.reserve(size_t(rs.RecordCount()));
    const int n = rs.fieldCount();
    rs.forEachRow([&](Recordset& r) {
        std::vector<QVariant> values;
        values.reserve(size_t(n));
        for (int i = 0; i < n; ++i)
            values.push_back(r.value(i));
        rows_.push_back(std::move(values));
    });
    // forEachRow leaves the recordset at EOF, so the earlier position is put back.
    // AbsolutePosition gives 0 for both ends, hence the flags taken beforehand: EOF is reached
    // again by stepping past the last row, BOF by stepping before the first.
    if (position > 0) {
        rs.setAbsolutePosition(position);
    } else if (rs.RecordCount() > 0 && eof && !bof) {
        rs.MoveLast();
        rs.MoveNext();
    } else if (rs.RecordCount() > 0) {
        rs.MoveFirst();
        rs.MovePrevious();
    }
}

void RecordsetModel::setColumnFormat(const QString& field, const QString& format)
{
    formats_.insert(field.toUpper(), format);
    const int c = columnOf(field);
    // Without rows there is no bottom-right cell to name in the signal.
    if (c >= 0 && !rows_.empty())
        emit dataChanged(index(0, c), index(int(rows_.size()) - 1, c));
}

void RecordsetModel::setColumnCaption(const QString& field, const QString& caption)
{
    captions_.insert(field.toUpper(), caption);
    const int c = columnOf(field);
    if (c >= 0)
        emit headerDataChanged(Qt::Horizontal, c, c);
}

int RecordsetModel::columnOf(const QString& field) const
{
    return rs_ ? rs_->fieldIndex(field) : -1;
}

QVariant RecordsetModel::cellValue(int row, int column) const
{
    if (row < 0 || row >= int(rows_.size()) || column < 0 || column >= columnCount())
        return {};
    return rows_[size_t(row)][size_t(column)];
}

QString RecordsetModel::cellText(int row, int column) const
{
    const QVariant v = cellValue(row, column);
    if (!v.isValid())
        return {};
    // A valid value means a recordset is bound, since cellValue finds no columns without one, so
    // rs_ can be dereferenced here.
    return formatted(v, formats_.value(rs_->field(column).name.toUpper()));
}

QString RecordsetModel::formatted(const QVariant& value, const QString& format)
{
    if (!value.isValid())
        return {};
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime().toString(QStringLiteral("M/d/yyyy h:mm:ss AP"));
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    // Only a format made up wholly of zeros pads. The sign is set apart from the width: under
    // "00", 5 gives "05" and -5 gives "-05". Dates and booleans have returned already, and values
    // that do not convert to a number fall through to plain text.
    if (!format.isEmpty() && format.count('0') == format.size()) {
        bool ok = false;
        const qlonglong n = value.toLongLong(&ok);
        if (ok) {
            const QString digits = QString::number(qAbs(n)).rightJustified(format.size(), '0');
            return n < 0 ? "-" + digits : digits;
        }
    }
    return value.toString();
}

int RecordsetModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(rows_.size());
}

int RecordsetModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() || !rs_ ? 0 : rs_->fieldCount();
}

QVariant RecordsetModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    return cellText(index.row(), index.column());
}

QVariant RecordsetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return QVariant();
    if (!rs_ || section < 0 || section >= rs_->fieldCount())
        return {};
    const QString name = rs_->field(section).name;
    return captions_.value(name.toUpper(), name);
}
