#pragma once

#include "platform/NumericBox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <gtest/gtest.h>

// Key presses and clicks as a user gives them, for window tests.
namespace TypedKeys {

inline void key(QWidget* target, int k, Qt::KeyboardModifiers modifiers = {}, const QString& text = {})
{
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, k, modifiers, text);
        QApplication::sendEvent(target, &event);
    }
}

// Types the text where the focus of the widget's window would put it, key by key.
inline void typeText(QWidget* target, const QString& text)
{
    for (const QChar c : text)
        key(target, c == '\n' ? int(Qt::Key_Return) : int(c.toUpper().unicode()), {}, c == '\n' ? QString() : QString(c));
}

// A click of the left mouse button in the middle of the widget.
inline void mouseClick(QWidget* w)
{
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, w->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &event);
    }
}

// Types the text over the box's value, as a user who selected it all, and tabs on.
inline void typeOver(QWidget* window, NumericBox* b, const char* text)
{
    ASSERT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    QApplication::setActiveWindow(window);
    b->setFocus();
    key(b, Qt::Key_A, Qt::ControlModifier);
    for (const QChar c : QString::fromLatin1(text))
        key(b, c == '-' ? Qt::Key_Minus : c == '.' ? Qt::Key_Period : Qt::Key_0 + c.digitValue(), {}, QString(c));
    key(b, Qt::Key_Tab);
}

} // namespace TypedKeys
