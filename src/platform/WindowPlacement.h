#pragma once

#include <QLayout>
#include <QShowEvent>
#include <QWidget>

// Where a window that a step opens stands: centred over the window that
// opened it, or over its screen when none did.
class WindowPlacement {
public:
    static void centreOver(QWidget& window, const QWidget* opener);
};

// A dialog that sizes itself while it is being shown (message boxes, input
// prompts) and then stands centred over its parent.
template <typename Dialog> class CentredOverParent : public Dialog {
public:
    using Dialog::Dialog;

protected:
    void showEvent(QShowEvent* e) override
    {
        Dialog::showEvent(e);
        if (QLayout* layout = this->layout())
            layout->activate();
        WindowPlacement::centreOver(*this, this->parentWidget());
    }
};
