/*
 * Asks for an import file and returns its path only if the file exists.
 */
#include "exchange/ImportFileChoice.h"

#include "app/Product.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"

#include <QFileInfo>
#include <QLineEdit>

std::optional<QString> ImportFileChoice::choose(const QString& title, const QString& filter, QLineEdit* pathBox)
{
    const auto path = prompter().openFile(title, ProgramFolder::path() + "/Import", filter);
    if (!path || path->isEmpty())
        return std::nullopt;
    // The box is filled before the check, so the path of a missing file stays there to be
    // corrected.
    pathBox->setText(*path);
    if (!QFileInfo::exists(*path)) {
        prompter().inform(QStringLiteral("Import file is not available"), kProductTitle);
        return std::nullopt;
    }
    return path;
}
