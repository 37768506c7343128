/*
 * Keeps the wait cursor for the object's lifetime and creates, updates or removes the message
 * window as the text changes.
 */
#include "printing/PrintWait.h"

#include "platform/WindowPlacement.h"

#include <QApplication>
#include <QLabel>

PrintWait::PrintWait(const QString& message) : owner_(QApplication::activeWindow())
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    setMessage(message);
}

PrintWait::~PrintWait()
{
    window_.reset();
    // Override cursors stack, so this undoes exactly the one set by the constructor.
    QApplication::restoreOverrideCursor();
}

void PrintWait::setMessage(const QString& message)
{
    // Empty text removes the window but leaves the wait cursor.
    if (message.isEmpty()) {
        window_.reset();
        return;
    }
    if (!window_) {
        window_ = std::make_unique<QLabel>();
        window_->setObjectName(QStringLiteral("lblMessage"));
        window_->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
        window_->setMargin(20);
    }
    window_->setText(message);
    window_->adjustSize();
    WindowPlacement::centreOver(*window_, owner_);
    window_->show();
    // Lets the label paint before the caller's work keeps the event loop from running.
    QApplication::processEvents();
}

bool PrintWait::windowShown() const
{
    return window_ && window_->isVisible();
}
