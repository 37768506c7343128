#pragma once

#include <QString>
#include <memory>
#include <optional>

// Where the FTP password is kept: the desktop's secret store when one
// answers, and in any case in memory for the rest of the session. It is never
// written to the settings file.
class FtpPasswordStore {
public:
    // A secret store that holds one password.
    class Backend {
    public:
        virtual ~Backend() = default;
        virtual std::optional<QString> lookup() = 0;
        // False when no store took it.
        virtual bool store(const QString& password) = 0;
    };

    // The password of this session, else the stored one, else none.
    static std::optional<QString> password();
    // Keeps the password for the session; true when the secret store holds it too.
    static bool setPassword(const QString& password);
    // Forgets the session's copy (the secret store keeps its own).
    static void forget();
    // The desktop's store by default; tests install their own.
    static void useBackend(std::unique_ptr<Backend> backend);
};
