/*
 * Turns fiscal-year tokens in text into year ranges. replaceInCaptions walks the widgets below a
 * page and passes each caption through replaceIn, which applies the three ReplaceFYText methods in
 * turn and writes a caption back only if it changed.
 */
#include "framework/CaptionTokens.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <stdexcept>

namespace {

int checkedYear(int year, int lowest, int highest)
{
    // The offsets are the furthest years the caller derives from this one: with offsets 0 and 1
    // the year 32767 throws, because 32768 would leave the range.
    if (year + lowest < -32768 || year + highest > 32767)
        throw std::overflow_error(QStringLiteral("The year %1 is out of range.").arg(year).toStdString());
    return year;
}

QString replaced(const QString& text, const char* token, const QString& yearText)
{
    return QString(text).replace(QLatin1String(token), yearText, Qt::CaseSensitive);
}

template <typename Set> void replaceIn(const QString& caption, int year, Set&& set)
{
    QString text = caption;
    // Each token starts with its own dollar sign, so "$year$" is not found inside "$pyear$" and
    // one step cannot spoil the next. The year is checked only once a token is found.
    if (text.contains("$year$"))
        text = CaptionTokens::ReplaceFYTextCurrent(text, year);
    if (text.contains("$pyear$"))
        text = CaptionTokens::ReplaceFYTextPrevious(text, year);
    if (text.contains("$ppyear$"))
        text = CaptionTokens::ReplaceFYTextPriorPrior(text, year);
    if (text != caption)
        set(text);
}

} // namespace

QString CaptionTokens::ReplaceFYTextCurrent(const QString& text, int year)
{
    const int y = checkedYear(year, 0, 1);
    // Only the second year is cut to two digits: 1999 gives "1999 - 00".
    return replaced(text, "$year$", QStringLiteral("%1 - %2").arg(y).arg(QString::number(y + 1).mid(2, 2)));
}

QString CaptionTokens::ReplaceFYTextPrevious(const QString& text, int year)
{
    const int y = checkedYear(year, -1, 0);
    return replaced(text, "$pyear$", QStringLiteral("%1 - %2").arg(y - 1).arg(y));
}

QString CaptionTokens::ReplaceFYTextPriorPrior(const QString& text, int year)
{
    const int y = checkedYear(year, -2, 0);
    return replaced(text, "$ppyear$", QStringLiteral("%1 - %2").arg(y - 2).arg(y - 1));
}

void CaptionTokens::replaceInCaptions(QWidget* page, int year)
{
    for (QLabel* l : page->findChildren<QLabel*>())
        replaceIn(l->text(), year, [l](const QString& t) { l->setText(t); });
    for (QAbstractButton* b : page->findChildren<QAbstractButton*>())
        replaceIn(b->text(), year, [b](const QString& t) { b->setText(t); });
    for (QGroupBox* g : page->findChildren<QGroupBox*>())
        replaceIn(g->title(), year, [g](const QString& t) { g->setTitle(t); });
}
