#pragma once

#include <QString>

// The upload window's FTP settings in the per-user settings store. The
// password is not among them: it lives in FtpPasswordStore.
struct FtpSettings {
    QString server;
    QString directory;
    QString username;
    int port = 21;
    // Off only when the user has chosen to send without TLS.
    bool requireTls = true;

    // Reads the settings, empty values replaced by their defaults, and writes
    // them back so that the store holds every key. A password that an earlier
    // installation left in the file moves to the password store and leaves the file.
    static FtpSettings load();
    void save() const;
};
