#pragma once

#include "data/Recordset.h"

#include <QComboBox>
#include <QVariant>

// A pick list over a recordset: shows one column and keeps another as the
// bound value of the chosen row.
class DataCombo : public QComboBox {
    Q_OBJECT
public:
    explicit DataCombo(QWidget* parent = nullptr);

    void setListField(const QString& field) { listField_ = field; }
    void setBoundColumn(const QString& field) { boundColumn_ = field; }
    // Fills the list from the rows; nothing is chosen afterwards.
    void setRowSource(const Recordset& rows);
    const Recordset& rowSource() const { return rows_; }

    // Chooses the first row whose shown text equals the text (case ignored);
    // empty or unknown text chooses nothing.
    void setText(const QString& text);
    QString text() const { return currentIndex() >= 0 ? currentText() : QString(); }
    // The chosen row's bound value; null when nothing is chosen.
    QVariant boundValue() const;
    // The recordset positioned on the chosen row; false when nothing is chosen.
    bool moveToSelected(Recordset& rows) const;

private:
    QString listField_;
    QString boundColumn_;
    Recordset rows_;
};
