/*
 * Puts the closing question as a Yes/No box and maps the reply to what the window does next.
 */
#include "platform/SaveQuestion.h"

SaveAnswer askSaveOnClose(std::optional<Prompter::Answer> defaultButton)
{
    switch (prompter().message(QStringLiteral("Do you want to save the data?"), QStringLiteral("Save Data?"),
                               Prompter::Icon::Question, Prompter::Buttons::YesNo, defaultButton)) {
    case Prompter::Answer::Yes:
        return SaveAnswer::Save;
    // Possible although the box offers just Yes and No, because Escape is reported as Cancel. It
    // must not fall into the default, which discards the edits.
    case Prompter::Answer::Cancel:
        return SaveAnswer::Stay;
    default:
        return SaveAnswer::Discard;
    }
}
