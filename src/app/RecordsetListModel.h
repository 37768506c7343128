#pragma once

#include "data/Recordset.h"

#include <QAbstractListModel>

// One column of a recordset's visible rows as a list. A row's text is read
// from the recordset only when a view asks for it, so a list of thousands of
// rows costs no more to show than the rows on screen.
class RecordsetListModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit RecordsetListModel(QObject* parent = nullptr);

    // Lists the field's values of the rows; a closed recordset lists nothing.
    // Throws DbError when the rows lack the field.
    void setRows(Recordset rows, const QString& field);
    const Recordset& rows() const { return rows_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    // The value as text for display and edit (null is empty).
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    Recordset rows_;
    QString field_;
};
