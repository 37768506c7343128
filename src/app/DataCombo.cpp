/*
 * Shows one field of a recordset in a combo box and hands out another field of the chosen row. The
 * list model keeps the rows, and list index 0 is recordset position 1. The list field must be set
 * before setRowSource, which passes it to the model.
 */
#include "app/DataCombo.h"

#include "app/RecordsetListModel.h"

DataCombo::DataCombo(QWidget* parent) : QComboBox(parent), list_(new RecordsetListModel(this))
{
    setModel(list_);
}

void DataCombo::setRowSource(Recordset rows)
{
    list_->setRows(std::move(rows), listField_);
    setCurrentIndex(-1);
}

const Recordset& DataCombo::rowSource() const
{
    return list_->rows();
}

void DataCombo::setText(const QString& text)
{
    const int index = text.isEmpty() ? -1 : findText(text, Qt::MatchFixedString);
    setCurrentIndex(index);
}

int DataCombo::selectedPosition(const Recordset& rows) const
{
    const int index = currentIndex();
    // The rows may be another recordset than the listed one, so an index beyond their end counts
    // as no choice.
    return index < 0 || index >= rows.RecordCount() ? 0 : index + 1;
}

QVariant DataCombo::boundValue() const
{
    const int position = selectedPosition(rowSource());
    return position > 0 ? rowSource().valueAt(position, boundColumn_) : QVariant();
}

bool DataCombo::moveToSelected(Recordset& rows) const
{
    const int position = selectedPosition(rows);
    if (position > 0)
        rows.setAbsolutePosition(position);
    return position > 0;
}
