#pragma once

#include <QLineEdit>

// The numeric entry box of every entry page. Its value is a number (0 while
// the box is empty); it shows the number in its display format (thousands
// separators, a fixed count of decimals, negatives in parentheses or with a
// sign) and, while it has the focus, as a plain number to edit. Typing is held
// to the sign, the digit limit before the point, the decimals and the range.
// Enter moves the focus on as Tab does, unless a window that runs its own
// Enter cycle turns that off. Every change of the value, typed or
// written by code, raises changed(); a write by code raises it exactly once,
// and not at all when the box already shows that value.
class NumericBox : public QLineEdit {
    Q_OBJECT
public:
    explicit NumericBox(QWidget* parent = nullptr);

    void setDecimals(int decimals);
    int decimals() const { return decimals_; }
    // Digits allowed before the decimal point.
    void setDigitLimit(int digits);
    int digitLimit() const { return digitLimit_; }
    void setGrouping(bool on);
    // blank: a blank before the parenthesis, " (5.00)".
    void setNegativeInParentheses(bool on, bool blank = false);
    void setAllowNegative(bool on);
    bool allowNegative() const { return allowNegative_; }
    void setRange(double minimum, double maximum);
    void setEnterMovesFocus(bool on) { enterMovesFocus_ = on; }
    bool enterMovesFocus() const { return enterMovesFocus_; }

    double value() const { return empty_ ? 0.0 : value_; }
    bool isEmpty() const { return empty_; }
    void setValue(double v);
    void clearValue();

    // The value as the display format writes it, and as plain text to edit.
    QString displayText(double v) const;
    QString editText(double v) const;
    // The width in pixels that shows the largest value the digit limit and
    // the format allow, negative or not, measured with the box's font.
    int widestValueWidth() const;

signals:
    void changed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    class Validator;
    void show(const QString& text);
    void typed(const QString& text);
    void refreshText();

    int decimals_ = 2;
    int digitLimit_ = 10;
    bool grouping_ = true;
    bool parentheses_ = true;
    bool blankBeforeParenthesis_ = false;
    bool allowNegative_ = true;
    double minimum_ = -1e300;
    double maximum_ = 1e300;
    double value_ = 0.0;
    bool empty_ = true;
    bool enterMovesFocus_ = true;
};
