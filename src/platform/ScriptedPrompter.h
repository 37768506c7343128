#pragma once

#include "platform/Prompter.h"

#include <QStringList>
#include <deque>
#include <vector>

// Answers prompts from a script and records every prompt it was shown.
// Without a scripted answer a box gets its harmless default: Ok, Yes, Ignore
// or Cancel by its buttons; inputs and file dialogs are cancelled.
class ScriptedPrompter : public Prompter {
public:
    struct Shown {
        QString kind; // "message", "input", "open", "save", "printer"
        QString text; // of a "save": the proposed file; of a "printer": its output file
        QString title;
        Icon icon = Icon::None;
        Buttons buttons = Buttons::Ok;
        std::optional<Answer> defaultButton;
    };

    void answer(Answer a) { answers_.push_back(a); }
    void answerText(std::optional<QString> text) { texts_.push_back(std::move(text)); }
    void answerPrinter(bool accept) { printerAnswers_.push_back(accept); }

    const std::vector<Shown>& shown() const { return shown_; }
    QStringList messages() const;
    QString lastMessage() const;
    void clear() { shown_.clear(); }

    using Prompter::message;
    Answer message(const QString& text, const QString& title, Icon icon, Buttons buttons,
                   std::optional<Answer> defaultButton) override;
    std::optional<QString> input(const QString& prompt, const QString& title,
                                 const QString& defaultText) override;
    std::optional<QString> openFile(const QString& title, const QString& folder,
                                    const QString& filter) override;

    bool printerSetup(QPrinter& printer) override;
    std::optional<QString> chooseSaveFile(const QString& title, const QString& suggestedPath,
                                          const QString& filter) override;

private:
    std::optional<QString> nextText(const QString& kind, const QString& text, const QString& title);

    std::deque<Answer> answers_;
    std::deque<std::optional<QString>> texts_;
    std::deque<bool> printerAnswers_;
    std::vector<Shown> shown_;
};
