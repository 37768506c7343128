#pragma once

#include <QLineEdit>

// A date box with the mask "__/__/____": "/" moves the caret to the day or
// the year instead of being typed, Enter moves the focus on as Tab does, and
// a text that does not fit the mask is refused without a message.
class MaskedDateBox : public QLineEdit {
    Q_OBJECT
public:
    explicit MaskedDateBox(QWidget* parent = nullptr);

    // The text as shown, "_" for every digit not typed.
    QString maskedText() const { return displayText(); }
    // False (and the box unchanged) for a text unlike "99/99/9999" with "_" gaps.
    bool setMaskedText(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
};
