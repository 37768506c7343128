/*
 * Keeps a number and an empty flag beside the text of a line edit, and rewrites the text from the
 * number when the focus or the format changes. Typed text passes the validator first, then typed()
 * turns it into the value. Code writes through setValue() or clearValue(), which set the text with
 * signals blocked and then raise changed() themselves.
 */
#include "platform/NumericBox.h"

#include <QKeyEvent>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QValidator>
#include <cmath>

// Holds typed text to the box's sign, digit limit, decimals and range.
class NumericBox::Validator : public QValidator {
public:
    explicit Validator(NumericBox* box) : QValidator(box), box_(box) {}

    State validate(QString& input, int&) const override
    {
        const QString sign = box_->allowNegative_ ? QStringLiteral("-?") : QString();
        const QString fraction = box_->decimals_ > 0 ? QStringLiteral("(\\.\\d{0,%1})?").arg(box_->decimals_) : QString();
        // With a digit limit of 3, two decimals and negatives allowed this gives
        // "^-?\d{0,3}(\.\d{0,2})?$": "-12.5" fits, "1234" and "1.234" do not.
        const QRegularExpression shape(QStringLiteral("^%1\\d{0,%2}%3$").arg(sign).arg(box_->digitLimit_).arg(fraction));
        if (!shape.match(input).hasMatch())
            return Invalid;
        bool ok = false;
        const double v = input.toDouble(&ok);
        if (!ok)
            return Intermediate; // "", "-", "." and "-."
        // A value above a negative maximum can still be typed down into range: with a maximum of
        // -5, "-1" may become "-10". With any other maximum, more digits cannot help.
        if (v > box_->maximum_)
            return box_->maximum_ < 0 ? Intermediate : Invalid;
        // The mirror case: with a minimum of 10, "1" may still become "12", but with a minimum of
        // -5, "-6" can only move further away.
        if (v < box_->minimum_)
            return box_->minimum_ > 0 ? Intermediate : Invalid;
        return Acceptable;
    }

private:
    NumericBox* box_;
};

NumericBox::NumericBox(QWidget* parent) : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setValidator(new Validator(this));
    // textEdited comes only from the user's edits, not from setText(), so rewriting the text never
    // feeds back into the value.
    connect(this, &QLineEdit::textEdited, this, &NumericBox::typed);
}

void NumericBox::setDecimals(int decimals)
{
    decimals_ = std::max(0, decimals);
    refreshText();
}

void NumericBox::setDigitLimit(int digits)
{
    digitLimit_ = std::max(1, digits);
}

void NumericBox::setGrouping(bool on)
{
    grouping_ = on;
    refreshText();
}

void NumericBox::setNegativeInParentheses(bool on, bool blank)
{
    parentheses_ = on;
    blankBeforeParenthesis_ = on && blank;
    refreshText();
}

void NumericBox::setAllowNegative(bool on)
{
    allowNegative_ = on;
}

void NumericBox::setRange(double minimum, double maximum)
{
    minimum_ = minimum;
    maximum_ = maximum;
}

QString NumericBox::editText(double v) const
{
    QString s = QString::number(v, 'f', decimals_);
    // A small negative that rounds to zero loses its sign: -0.001 with two decimals prints as
    // "-0.00" and is returned as "0.00".
    return s.startsWith('-') && s.toDouble() == 0.0 ? s.mid(1) : s;
}

QString NumericBox::displayText(double v) const
{
    QString digits = editText(std::fabs(v));
    if (grouping_) {
        const int point = digits.indexOf('.');
        // Works from right to left so that each comma leaves the positions still to come
        // unchanged: "1234567.00" has its point at 7, so commas go in at 4 and then at 1, giving
        // "1,234,567.00".
        for (int i = (point < 0 ? int(digits.size()) : point) - 3; i > 0; i -= 3)
            digits.insert(i, ',');
    }
    // The sign is taken from the rounded text, not from v, so -0.001 does not show as "(0.00)".
    if (editText(v).startsWith('-'))
        return parentheses_ ? (blankBeforeParenthesis_ ? QStringLiteral(" (") : QStringLiteral("(")) + digits + ')'
                            : '-' + digits;
    return digits;
}

int NumericBox::widestValueWidth() const
{
    QString nines(digitLimit_, QLatin1Char('9'));
    if (decimals_ > 0)
        nines += QLatin1Char('.') + QString(decimals_, QLatin1Char('9'));
    const double largest = nines.toDouble();
    const QFontMetrics metrics(font());
    int text = 0;
    // Both forms are measured because the box switches between them with the focus, and the
    // negative one may be wider.
    for (const double v : {largest, allowNegative_ ? -largest : largest})
        text = std::max({text, metrics.horizontalAdvance(displayText(v)), metrics.horizontalAdvance(editText(v))});
    // QLineEdit keeps a margin of 2 pixels on each side of its text, and one for the cursor.
    const QMargins margins = textMargins() + contentsMargins();
    const QSize contents(text + 2 * 2 + 1 + margins.left() + margins.right(), metrics.height());
    QStyleOptionFrame option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_LineEdit, &option, contents, this).width();
}

void NumericBox::setValue(double v)
{
    const QString text = hasFocus() ? editText(v) : displayText(v);
    // Comparing the text alone is not enough: 1.001 and 1.004 both show as "1.00" but are
    // different values, and the change must be announced.
    if (!empty_ && text == this->text() && v == value_)
        return;
    value_ = v;
    empty_ = false;
    show(text);
    emit changed();
}

void NumericBox::clearValue()
{
    if (empty_ && text().isEmpty())
        return;
    value_ = 0.0;
    empty_ = true;
    show({});
    emit changed();
}

void NumericBox::show(const QString& text)
{
    // Holds back the line edit's own textChanged; a caller that changed the value raises changed()
    // after this returns.
    const QSignalBlocker block(this);
    setText(text);
}

void NumericBox::refreshText()
{
    if (!empty_)
        show(hasFocus() ? editText(value_) : displayText(value_));
}

void NumericBox::typed(const QString& text)
{
    bool ok = false;
    const double v = text.toDouble(&ok);
    // Only blank text counts as empty. A lone "-" is not empty, yet its value is 0 because it does
    // not parse.
    empty_ = text.isEmpty();
    value_ = ok ? v : 0.0;
    emit changed();
}

void NumericBox::keyPressEvent(QKeyEvent* event)
{
    if (enterMovesFocus_ && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        // Returning without the base class means returnPressed is not raised.
        focusNextChild();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void NumericBox::focusInEvent(QFocusEvent* event)
{
    // The plain text must be in place before the base class runs, since setText() would clear the
    // selection that entering by Tab makes.
    refreshText();
    QLineEdit::focusInEvent(event);
}

void NumericBox::focusOutEvent(QFocusEvent* event)
{
    // The base class goes first, so its check for editingFinished still sees the plain number; the
    // validator would refuse "1,234.00".
    QLineEdit::focusOutEvent(event);
    refreshText();
}
