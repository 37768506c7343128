#pragma once

#include "data/Recordset.h"

#include <QComboBox>
#include <QVariant>

class RecordsetListModel;

// A pick list over a recordset: shows one column and keeps another as the
// bound value of the chosen row.
class DataCombo : public QComboBox {
    Q_OBJECT
public:
    explicit DataCombo(QWidget* parent = nullptr);

    void setListField(const QString& field) { listField_ = field; }
    void setBoundColumn(const QString& field) { boundColumn_ = field; }
    // Lists the rows; nothing is chosen afterwards.
    void setRowSource(Recordset rows);
    const Recordset& rowSource() const;

    // Chooses the first row whose shown text equals the text (case ignored);
    // empty or unknown text chooses nothing.
    void setText(const QString& text);
    QString text() const { return currentIndex() >= 0 ? currentText() : QString(); }
    // The chosen row's bound value; null when nothing is chosen.
    QVariant boundValue() const;
    // The recordset positioned on the chosen row; false when nothing is chosen.
    bool moveToSelected(Recordset& rows) const;

private:
    // The chosen row's 1-based position in the rows; 0 when nothing is chosen.
    int selectedPosition(const Recordset& rows) const;

    QString listField_;
    QString boundColumn_;
    RecordsetListModel* list_;
};
