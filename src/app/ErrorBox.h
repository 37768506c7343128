#pragma once

#include <QString>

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
};

#include <exception>

template <typename F> bool ErrorBox::guard(const QString& source, const QString& procedure, F&& operation)
{
    for (;;) {
        try {
            operation();
            return true;
        } catch (const std::exception& e) {
            if (show(0, QString::fromUtf8(e.what()), source, procedure) == Choice::Ignore)
                return false;
        }
    }
}
