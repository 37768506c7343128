#pragma once

#include <QString>
#include <stdexcept>

// A file that could not be written, read or removed, with the file system's
// own reason in the message.
class FileError : public std::runtime_error {
public:
    explicit FileError(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

private:
    QString message_;
};
