/*
 * Declares the prompter that puts each question to the user in a modal dialog and hands back the
 * answer in Prompter's own terms.
 */
#pragma once

#include "platform/Prompter.h"

// Prompts shown with Qt's standard dialogs, parented to the active window.
class QtPrompter : public Prompter {
public:
    using Prompter::message;
    // Overriding this overload would hide the four-argument one in the base class, which is why
    // the using declaration above is needed.
    Answer message(const QString& text, const QString& title, Icon icon, Buttons buttons,
                   std::optional<Answer> defaultButton) override;
    std::optional<QString> input(const QString& prompt, const QString& title,
                                 const QString& defaultText) override;
    std::optional<QString> openFile(const QString& title, const QString& folder,
                                    const QString& filter) override;

    bool printerSetup(QPrinter& printer) override;

protected:
    std::optional<QString> chooseSaveFile(const QString& title, const QString& suggestedPath,
                                          const QString& filter) override;
};
