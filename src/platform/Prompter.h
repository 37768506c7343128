#pragma once

#include <QString>
#include <memory>
#include <optional>

class QPrinter;

// Every message box, input prompt, file and printer dialog of the program goes
// through this interface, so that tests can answer them with a script.
class Prompter {
public:
    enum class Icon { None, Information, Warning, Critical, Question };
    enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, AbortRetryIgnore, RetryCancel };
    // Values as the original message box answered them.
    enum class Answer { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

    virtual ~Prompter() = default;

    // defaultButton: the answer Enter gives; empty for the first button.
    // Escape answers Cancel, also on a Yes/No question (it was not answered).
    virtual Answer message(const QString& text, const QString& title, Icon icon, Buttons buttons,
                           std::optional<Answer> defaultButton) = 0;
    Answer message(const QString& text, const QString& title, Icon icon, Buttons buttons)
    {
        return message(text, title, icon, buttons, std::nullopt);
    }
    // Empty optional when the user cancels.
    virtual std::optional<QString> input(const QString& prompt, const QString& title,
                                         const QString& defaultText) = 0;
    virtual std::optional<QString> openFile(const QString& title, const QString& folder,
                                            const QString& filter) = 0;
    // The file to write: asked for, given its filter's extension when chosen
    // without one, and when it exists the user is asked before it is replaced
    // (No by default; No asks for the file again).
    std::optional<QString> saveFile(const QString& title, const QString& suggestedPath, const QString& filter);
    // Shows the printer set-up for the given printer; false when cancelled.
    virtual bool printerSetup(QPrinter& printer) = 0;

    // Shorthands for the common boxes, titled as given.
    void inform(const QString& text, const QString& title) { message(text, title, Icon::Information, Buttons::Ok); }
    void warn(const QString& text, const QString& title) { message(text, title, Icon::Warning, Buttons::Ok); }
    void critical(const QString& text, const QString& title) { message(text, title, Icon::Critical, Buttons::Ok); }
    bool askYesNo(const QString& text, const QString& title, std::optional<Answer> defaultButton = std::nullopt)
    {
        return message(text, title, Icon::Question, Buttons::YesNo, defaultButton) == Answer::Yes;
    }

protected:
    // The file dialog alone, which does not ask before replacing.
    virtual std::optional<QString> chooseSaveFile(const QString& title, const QString& suggestedPath,
                                                  const QString& filter) = 0;
};

// The prompter in use; a Qt prompter unless one was installed.
Prompter& prompter();
// Installs a prompter (tests install a scripted one); returns the previous one.
std::unique_ptr<Prompter> installPrompter(std::unique_ptr<Prompter> p);
