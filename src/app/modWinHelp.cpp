#include "app/modWinHelp.h"

#include "app/HelpIndex.h"
#include "app/HelpWindow.h"
#include "platform/ProgramFolder.h"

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
