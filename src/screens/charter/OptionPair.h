#pragma once

#include <QObject>

class QRadioButton;

// Two option buttons of one question that may both be clear. Selecting one,
// by the user or by code, clears the other and reports the pick; clearing
// one by code reports nothing, and neither does picking the one selected.
class OptionPair : public QObject {
    Q_OBJECT
public:
    OptionPair(QRadioButton* first, QRadioButton* second, QObject* parent = nullptr);

    bool isSelected(int index) const;
    // True selects the option (a pick when it was clear); false clears it.
    void set(int index, bool value);
    void setEnabled(bool enabled);
    QRadioButton* button(int index) const { return buttons_[index]; }

signals:
    // index 0 or 1; byUser for a click.
    void picked(int index, bool byUser);

private:
    void select(int index, bool byUser);

    QRadioButton* buttons_[2];
};
