/*
 * Creates named labels and buttons as children of the given parent, which then owns them.
 */
#include "screens/common/DialogControls.h"

#include <QLabel>
#include <QPushButton>

namespace DialogControls {

QLabel* label(QWidget* parent, const char* name, const char* caption, const QRect& at, bool bold)
{
    auto* l = new QLabel(QString::fromLatin1(caption), parent);
    l->setObjectName(QString::fromLatin1(name));
    QFont f = l->font();
    f.setBold(bold);
    l->setFont(f);
    l->setGeometry(at);
    // The rectangle is a minimum: a caption needing 90 pixels in a width of 60 gets 90. The font
    // is set first because the size hint depends on it.
    l->resize(std::max(at.width(), l->sizeHint().width()), std::max(at.height(), l->sizeHint().height()));
    return l;
}

QPushButton* button(QWidget* parent, const char* name, const char* caption, const QRect& at)
{
    auto* b = new QPushButton(QString::fromLatin1(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(at);
    b->setAutoDefault(false);
    return b;
}

} // namespace DialogControls
