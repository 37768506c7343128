#pragma once

#include "data/Recordset.h"

#include <QAbstractTableModel>
#include <QHash>
#include <memory>
#include <vector>

// A table model over a recordset: one row per visible record, one column per
// field, headed by the field's name (or a caption set for it). It shows a
// snapshot taken by setRecordset or refresh, so walking the recordset never
// disturbs a view; the recordset's own position is left as it was.
class RecordsetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit RecordsetModel(QObject* parent = nullptr);

    // Binds to a recordset (null unbinds); column formats and captions are
    // kept by name across binds.
    void setRecordset(std::shared_ptr<Recordset> rs);
    const std::shared_ptr<Recordset>& recordset() const { return rs_; }
    // Takes a fresh snapshot of the bound recordset.
    void refresh();

    // Number format of a numeric column: "00" pads with zeros to two digits.
    void setColumnFormat(const QString& field, const QString& format);
    void setColumnCaption(const QString& field, const QString& caption);
    int columnOf(const QString& field) const; // -1 when absent; case ignored

    // The value shown in a cell as text (formats applied; null is empty).
    QString cellText(int row, int column) const;
    QVariant cellValue(int row, int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The text of a value under a number format such as "00" or "0000000".
    static QString formatted(const QVariant& value, const QString& format);

private:
    void snapshot();

    std::shared_ptr<Recordset> rs_;
    std::vector<std::vector<QVariant>> rows_;
    QHash<QString, QString> formats_;  // upper-case field name -> format
    QHash<QString, QString> captions_; // upper-case field name -> caption
};
