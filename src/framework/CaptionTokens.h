#pragma once

#include <QString>

class QWidget;

// Fiscal-year tokens in page captions: "$year$" is the reporting year
// ("2003 - 04"), "$pyear$" the year before ("2002 - 2003") and "$ppyear$" the
// year before that ("2001 - 2002"). Tokens match exactly, case included.
// A year outside the 16-bit range (or whose neighbours leave it) throws.
class CaptionTokens {
public:
    static QString ReplaceFYTextCurrent(const QString& text, int year);
    static QString ReplaceFYTextPrevious(const QString& text, int year);
    static QString ReplaceFYTextPriorPrior(const QString& text, int year);

    // Replaces the three tokens in the captions of every label, button and
    // group box on the page.
    static void replaceInCaptions(QWidget* page, int year);
};
