#include "app/DataCombo.h"

DataCombo::DataCombo(QWidget* parent) : QComboBox(parent) {}

void DataCombo::setRowSource(const Recordset& rows)
{
    rows_ = rows;
    clear();
    // One insertion for the whole list: a state's contacts number thousands.
    QStringList items;
    if (rows_.isOpen())
        rows_.forEachRow([&](Recordset& r) {
            const QVariant v = r.value(listField_);
            items << (v.isValid() ? v.toString() : QString());
        });
    addItems(items);
    setCurrentIndex(-1);
}

void DataCombo::setText(const QString& text)
{
    const int index = text.isEmpty() ? -1 : findText(text, Qt::MatchFixedString);
    setCurrentIndex(index);
}

QVariant DataCombo::boundValue() const
{
    Recordset rows = rows_;
    if (!moveToSelected(rows))
        return {};
    return rows.value(boundColumn_);
}

bool DataCombo::moveToSelected(Recordset& rows) const
{
    const int index = currentIndex();
    if (index < 0 || index >= rows.RecordCount())
        return false;
    rows.setAbsolutePosition(index + 1);
    return true;
}
