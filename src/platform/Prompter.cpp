/*
 * Keeps the one prompter in use and runs the save dialogue of choosing, completing the name and
 * confirming a replacement.
 */
#include "platform/Prompter.h"

#include "platform/FilterSuffix.h"
#include "platform/QtPrompter.h"

#include <QDir>
#include <QFileInfo>

namespace {
std::unique_ptr<Prompter>& current()
{
    static std::unique_ptr<Prompter> instance;
    return instance;
}
}

Prompter& prompter()
{
    auto& p = current();
    if (!p)
        p = std::make_unique<QtPrompter>();
    return *p;
}

std::unique_ptr<Prompter> installPrompter(std::unique_ptr<Prompter> p)
{
    // The result is null when no prompter was made yet. Installing null makes the next prompter()
    // call build a QtPrompter.
    auto previous = std::move(current());
    current() = std::move(p);
    return previous;
}

std::optional<QString> Prompter::saveFile(const QString& title, const QString& suggestedPath, const QString& filter)
{
    QString proposal = suggestedPath;
    for (;;) {
        const std::optional<QString> chosen = chooseSaveFile(title, proposal, filter);
        if (!chosen || chosen->isEmpty())
            return std::nullopt;
        // Completed before the existence check, so that choosing "log" asks about an existing
        // "log.txt".
        const QString path = withFilterSuffix(*chosen, filter);
        if (!QFileInfo::exists(path) ||
            askYesNo(QStringLiteral("%1 already exists.\nDo you want to replace it?").arg(QDir::toNativeSeparators(path)),
                     title, Answer::No))
            return path;
        // Reached on No and on Escape alike; the refused path becomes the next suggestion.
        proposal = path;
    }
}
