#pragma once

#include <QString>
#include <exception>
#include <utility>

// The program's error box for unexpected errors: a warning titled "Exception"
// listing the error, project, source, procedure and version, with Abort (end
// the program), Retry and Ignore.
class ErrorBox {
public:
    enum class Choice { Retry, Ignore };
    // Shows the box; Abort ends the program and does not return.
    static Choice show(int errorNumber, const QString& description, const QString& source,
                       const QString& procedure);
    // Runs an operation; on an exception shows the box and repeats it on
    // Retry. Returns false when the user chose Ignore.
    template <typename F> static bool guard(const QString& source, const QString& procedure, F&& operation);

    // Tells a database or file failure as the entry screens do: a warning
    // "The data could not be <done>:" followed by the reason.
    static void showDataFailure(const QString& done, const QString& reason);
    // Tells an error of an operation that `done` the data: a database or file
    // failure by showDataFailure (answered as Ignore), anything else in the box.
    static Choice tell(const QString& done, const std::exception& error, const QString& source,
                       const QString& procedure);
    // As guard, with database and file failures told by showDataFailure and not repeated.
    template <typename F>
    static bool guardData(const QString& done, const QString& source, const QString& procedure, F&& operation);

private:
    template <typename F>
    static bool retrying(const QString* done, const QString& source, const QString& procedure, F&& operation);
};

template <typename F>
bool ErrorBox::retrying(const QString* done, const QString& source, const QString& procedure, F&& operation)
{
    for (;;) {
        try {
            operation();
            return true;
        } catch (const std::exception& e) {
            const Choice choice =
                done ? tell(*done, e, source, procedure) : show(0, QString::fromUtf8(e.what()), source, procedure);
            if (choice == Choice::Ignore)
                return false;
        }
    }
}

template <typename F> bool ErrorBox::guard(const QString& source, const QString& procedure, F&& operation)
{
    return retrying(nullptr, source, procedure, std::forward<F>(operation));
}

template <typename F>
bool ErrorBox::guardData(const QString& done, const QString& source, const QString& procedure, F&& operation)
{
    return retrying(&done, source, procedure, std::forward<F>(operation));
}
