/*
 * Opens help pages by keyword or topic number: both calls get the folder from SetHelpStrings, look
 * the page up in a HelpIndex made for that call and show it in a named help window. Without a
 * folder they do nothing.
 */
#include "app/modWinHelp.h"

#include "app/HelpIndex.h"
#include "app/HelpWindow.h"
#include "platform/ProgramFolder.h"

#include <QShortcut>

QString SetHelpStrings(int kind)
{
    return kind == 1 ? ProgramFolder::path() + QStringLiteral("/Help") : QString();
}

void ShowHelpKeyword(int kind, const QString& keyword)
{
    const QString folder = SetHelpStrings(kind);
    if (folder.isEmpty())
        return;
    HelpWindow::named({})->showPage(HelpIndex(folder).pageForKeyword(keyword));
}

void ShowHelpSecondary(int kind, int topic)
{
    const QString folder = SetHelpStrings(kind);
    if (folder.isEmpty())
        return;
    HelpWindow::named(QStringLiteral("Second"))->showPage(HelpIndex(folder).pageForTopic(topic));
}

void AddHelpKey(QWidget* window, const QString& keyword)
{
    // The window owns the shortcut, and the lambda keeps its own copy of the keyword.
    auto* key = new QShortcut(QKeySequence(Qt::Key_F1), window);
    key->setObjectName(QStringLiteral("helpKey"));
    QObject::connect(key, &QShortcut::activated, window, [keyword] { ShowHelpKeyword(1, keyword); });
}
