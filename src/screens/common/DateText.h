#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

// A date as its masked box holds it: "mm/dd/yyyy" with "_" for every digit
// not typed ("__/__/____" when empty).
namespace DateText {

inline const QString kBlank = QStringLiteral("__/__/____");

// The masked text is a date whose month, day and year are the typed parts,
// or the blank mask. A date is written back zero-padded ("1_/5_/2004" becomes
// "01/05/2004"); a refused text stays as it was.
bool IsValidDateText(QString& text);
// As IsValidDateText, but the blank mask is no date: a whole date only.
bool IsWholeDateText(QString& text);

// The date of a complete masked text; null for the blank mask or no date.
QDate dateOf(const QString& text);
// The masked text of a stored date; the blank mask for none.
QString textOf(const QDate& date);
// The masked text of a row's date column (a date and time, or its text).
QString textOfStored(const QVariant& stored);

} // namespace DateText
