/*
 * Keeps two radio buttons exclusive by hand, so that both may be clear. Clicks and writes by code
 * meet in select, which moves the check mark first and emits picked last, so that a listener reads
 * the new state of both.
 */
#include "screens/charter/OptionPair.h"

#include <QRadioButton>

OptionPair::OptionPair(QRadioButton* first, QRadioButton* second, QObject* parent)
    : QObject(parent), buttons_{first, second}
{
    for (int i = 0; i < 2; ++i) {
        // Under Qt's own exclusivity a checked button cannot be unchecked by code, and set(index,
        // false) would have no effect.
        buttons_[i]->setAutoExclusive(false);
        connect(buttons_[i], &QRadioButton::clicked, this, [this, i](bool checked) {
            if (!checked) {
                // A click on the selected option keeps it selected.
                buttons_[i]->setChecked(true);
                return;
            }
            select(i, true);
        });
    }
}

bool OptionPair::isSelected(int index) const
{
    return buttons_[index]->isChecked();
}

void OptionPair::set(int index, bool value)
{
    if (!value) {
        buttons_[index]->setChecked(false);
        return;
    }
    if (!buttons_[index]->isChecked())
        select(index, false);
}

void OptionPair::select(int index, bool byUser)
{
    buttons_[index]->setChecked(true);
    buttons_[1 - index]->setChecked(false);
    emit picked(index, byUser);
}

void OptionPair::setEnabled(bool enabled)
{
    for (QRadioButton* b : buttons_)
        b->setEnabled(enabled);
}
