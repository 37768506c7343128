/*
 * Turns exceptions into messages and the user's answer into a Choice. The retry loop in the header
 * calls tell or show after each failure and runs the operation again only on Retry.
 */
#include "app/ErrorBox.h"

#include "app/Product.h"
#include "data/DbError.h"
#include "platform/FileError.h"
#include "platform/Prompter.h"

#include <QCoreApplication>
#include <cstdlib>

ErrorBox::Choice ErrorBox::show(int errorNumber, const QString& description, const QString& source,
                                const QString& procedure)
{
    // The five texts go in with one arg() call, so a "%3" inside the description is not taken for
    // a placeholder.
    const QString text = QStringLiteral("Error No: %1\nDescription: %2\nProject: %3\nSource: %4\nProcedure: %5\nVersion: %6")
                             .arg(errorNumber)
                             .arg(description, kProductTitle, source, procedure, versionText());
    switch (prompter().message(text, QStringLiteral("Exception"), Prompter::Icon::Warning,
                               Prompter::Buttons::AbortRetryIgnore)) {
    case Prompter::Answer::Abort:
        QCoreApplication::exit(0);
        // std::exit does not return, so control never reaches the Retry case from here.
        std::exit(0);
    case Prompter::Answer::Retry:
        return Choice::Retry;
    default:
        return Choice::Ignore;
    }
}

void ErrorBox::showDataFailure(const QString& done, const QString& reason)
{
    prompter().warn(QStringLiteral("The data could not be %1:\n%2").arg(done, reason), kProductTitle);
}

ErrorBox::Choice ErrorBox::tell(const QString& done, const std::exception& error, const QString& source,
                                const QString& procedure)
{
    if (const auto* db = dynamic_cast<const DbError*>(&error)) {
        showDataFailure(done, db->message());
        // Ignore ends the retry loop, so such a failure is told once and the operation is not run
        // again.
        return Choice::Ignore;
    }
    if (const auto* file = dynamic_cast<const FileError*>(&error)) {
        showDataFailure(done, file->message());
        return Choice::Ignore;
    }
    // A plain exception carries no number, so the box shows 0.
    return show(0, QString::fromUtf8(error.what()), source, procedure);
}
