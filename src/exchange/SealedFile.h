#pragma once

#include <QString>
#include <stdexcept>

// An export file that cannot be sealed or opened, with a message for the user.
class SealedFileError : public std::runtime_error {
public:
    explicit SealedFileError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

private:
    QString message_;
};

// The password-protected export file: the plain file encrypted under a key
// derived from the password (Argon2id with a random salt) as an authenticated
// XChaCha20-Poly1305 stream of chunks. Any change to the file, a missing end or
// a wrong password makes opening fail.
//
// Both write their output under a work name, synced, and give it its name only
// when everything succeeded, so a failure leaves no output file behind. The
// sealed file is read back (its size and every chunk's authentication) before
// sealFile returns.
void sealFile(const QString& plainPath, const QString& sealedPath, const QString& password);
void openSealedFile(const QString& sealedPath, const QString& plainPath, const QString& password);
// Reads the whole file and checks its header and authentication under the
// password without writing anything; throws SealedFileError when it would not open.
void checkSealedFile(const QString& sealedPath, const QString& password);
