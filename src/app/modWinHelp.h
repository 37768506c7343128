#pragma once

#include <QString>

class QWidget;

// Help access: the HTML pages of the program's Help folder in a help window.

// Kind 1: the program's help folder; any other kind: empty text.
QString SetHelpStrings(int kind);
// Opens the help at the page of the keyword.
void ShowHelpKeyword(int kind, const QString& keyword);
// Opens the help at the topic number, in the help window named "Second".
void ShowHelpSecondary(int kind, int topic);
// F1 on the window opens the help at the page of the keyword.
void AddHelpKey(QWidget* window, const QString& keyword);
