/*
 * Answers prompts from queues instead of dialogs and records each one in shown_, so a test can run
 * without a user and then check what was asked. Message boxes, texts and printer set-ups have
 * separate queues. Input, open and save prompts share the text queue, so it must be filled in the
 * order the program asks.
 */
#include "platform/ScriptedPrompter.h"

#include <QPrinter>

namespace {
// Used when no answer is queued. Retry is not among these answers, so a loop that repeats on Retry
// ends by itself.
Prompter::Answer defaultAnswer(Prompter::Buttons b)
{
    switch (b) {
    case Prompter::Buttons::Ok:
    case Prompter::Buttons::OkCancel: return Prompter::Answer::Ok;
    case Prompter::Buttons::YesNo:
    case Prompter::Buttons::YesNoCancel: return Prompter::Answer::Yes;
    case Prompter::Buttons::AbortRetryIgnore: return Prompter::Answer::Ignore;
    case Prompter::Buttons::RetryCancel: return Prompter::Answer::Cancel;
    }
    return Prompter::Answer::Ok;
}
}

QStringList ScriptedPrompter::messages() const
{
    QStringList out;
    for (const auto& s : shown_)
        if (s.kind == "message")
            out << s.text;
    return out;
}

QString ScriptedPrompter::lastMessage() const
{
    const QStringList all = messages();
    return all.isEmpty() ? QString() : all.last();
}

Prompter::Answer ScriptedPrompter::message(const QString& text, const QString& title, Icon icon, Buttons buttons,
                                           std::optional<Answer> defaultButton)
{
    // Recorded before the answer is chosen, so unscripted boxes are listed too. The default button
    // is only recorded and does not affect the answer.
    shown_.push_back({"message", text, title, icon, buttons, defaultButton});
    if (answers_.empty())
        return defaultAnswer(buttons);
    const Answer a = answers_.front();
    answers_.pop_front();
    return a;
}

std::optional<QString> ScriptedPrompter::nextText(const QString& kind, const QString& text, const QString& title)
{
    shown_.push_back({kind, text, title, Icon::None, Buttons::OkCancel, std::nullopt});
    // No text left counts as a cancelled prompt, which also ends the loop in Prompter::saveFile().
    if (texts_.empty())
        return std::nullopt;
    auto t = texts_.front();
    texts_.pop_front();
    return t;
}

std::optional<QString> ScriptedPrompter::input(const QString& prompt, const QString& title, const QString&)
{
    return nextText("input", prompt, title);
}

std::optional<QString> ScriptedPrompter::openFile(const QString& title, const QString& folder, const QString&)
{
    // The starting folder is recorded as the prompt's text.
    return nextText("open", folder, title);
}

std::optional<QString> ScriptedPrompter::chooseSaveFile(const QString& title, const QString& suggestedPath,
                                                        const QString&)
{
    // Each time a replacement is refused, saveFile() calls this again and uses up another text.
    return nextText("save", suggestedPath, title);
}

bool ScriptedPrompter::printerSetup(QPrinter& printer)
{
    shown_.push_back({"printer", printer.outputFileName(), {}, Icon::None, Buttons::OkCancel, std::nullopt});
    // Without a queued answer the set-up counts as cancelled, unlike a message box, which gets a
    // default.
    if (printerAnswers_.empty())
        return false;
    const bool a = printerAnswers_.front();
    printerAnswers_.pop_front();
    return a;
}
