/*
 * A line edit for masked dates that starts blank and handles Enter and "/" itself, leaving other
 * keys to QLineEdit.
 */
#include "screens/common/MaskedDateBox.h"

#include "screens/common/DateText.h"

#include <QKeyEvent>
#include <QRegularExpression>
#include <QTimer>

MaskedDateBox::MaskedDateBox(QWidget* parent) : QLineEdit(parent)
{
    setInputMask(QStringLiteral("99/99/9999;_"));
    setMaxLength(10);
    setText(DateText::kBlank);
}

bool MaskedDateBox::setMaskedText(const QString& text)
{
    static const QRegularExpression fits(QStringLiteral("^[0-9_]{2}/[0-9_]{2}/[0-9_]{4}$"));
    if (!fits.match(text).hasMatch())
        return false;
    setText(text);
    return true;
}

void MaskedDateBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        focusNextChild();
        return;
    }
    if (event->text() == QLatin1String("/")) {
        // With the whole text selected the caret may stand at the end, so the selection's start
        // counts: "/" then leads to the day at 3.
        const int at = hasSelectedText() ? selectionStart() : cursorPosition();
        if (at < 3)
            setCursorPosition(3);
        else if (at < 6)
            setCursorPosition(6);
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void MaskedDateBox::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // Selecting waits for the event loop, since the mouse press that gave the focus would
    // otherwise clear the selection.
    QTimer::singleShot(0, this, [this] { selectAll(); });
}
