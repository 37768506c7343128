#include "app/ErrorBox.h"

#include "app/Product.h"
#include "platform/Prompter.h"

#include <QCoreApplication>
#include <cstdlib>

ErrorBox::Choice ErrorBox::show(int errorNumber, const QString& description, const QString& source,
                                const QString& procedure)
{
    const QString text = QStringLiteral("Error No: %1\nDescription: %2\nProject: %3\nSource: %4\nProcedure: %5\nVersion: %6")
                             .arg(errorNumber)
                             .arg(description, kProductTitle, source, procedure, versionText());
    switch (prompter().message(text, QStringLiteral("Exception"), Prompter::Icon::Warning,
                               Prompter::Buttons::AbortRetryIgnore)) {
    case Prompter::Answer::Abort:
        QCoreApplication::exit(0);
        std::exit(0);
    case Prompter::Answer::Retry:
        return Choice::Retry;
    default:
        return Choice::Ignore;
    }
}
