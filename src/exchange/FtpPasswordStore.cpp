/*
 * Serves the FTP password from a copy in memory, backed by a replaceable secret store. The static
 * functions share two objects, the current backend and the session copy. password() fills the copy
 * from the backend on first need, and setPassword() writes to both.
 */
#include "exchange/FtpPasswordStore.h"

#include <QtGlobal>

// glib names a member "signals", which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <libsecret/secret.h>
#pragma pop_macro("signals")

namespace {

const SecretSchema* schema()
{
    // Stored entries are matched by schema name and by the "setting" attribute, so changing either
    // makes passwords saved earlier unfindable.
    static const SecretSchema s = {"org.vkwtkm.Tallyroll.Ftp",
                                   SECRET_SCHEMA_NONE,
                                   {{"setting", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
                                   0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    return &s;
}

// The desktop's secret service over the session bus; without a session bus
// there is no store (and no attempt to start one).
class DesktopSecretStore : public FtpPasswordStore::Backend {
public:
    std::optional<QString> lookup() override
    {
        if (!sessionBus())
            return std::nullopt;
        GError* error = nullptr;
        // Blocks until the secret service answers. A failed call and a missing entry both end as
        // no password.
        gchar* value = secret_password_lookup_sync(schema(), nullptr, &error, "setting", "FTPPassword", nullptr);
        if (error)
            g_error_free(error);
        if (!value)
            return std::nullopt;
        const QString password = QString::fromUtf8(value);
        // The text has been copied into the QString; libsecret's own free function must release
        // the original.
        secret_password_free(value);
        return password;
    }

    bool store(const QString& password) override
    {
        if (!sessionBus())
            return false;
        GError* error = nullptr;
        // Held in a named variable so that the pointer passed below stays valid during the call.
        const QByteArray utf8 = password.toUtf8();
        const gboolean ok = secret_password_store_sync(schema(), SECRET_COLLECTION_DEFAULT, "Tallyroll FTP password",
                                                       utf8.constData(), nullptr, &error, "setting", "FTPPassword",
                                                       nullptr);
        if (error)
            g_error_free(error);
        return ok;
    }

private:
    static bool sessionBus() { return !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"); }
};

std::unique_ptr<FtpPasswordStore::Backend>& backend()
{
    // Created on first use, so it does not depend on the order in which other static objects are
    // set up.
    static std::unique_ptr<FtpPasswordStore::Backend> b = std::make_unique<DesktopSecretStore>();
    return b;
}

std::optional<QString>& sessionCopy()
{
    static std::optional<QString> p;
    return p;
}

} // namespace

std::optional<QString> FtpPasswordStore::password()
{
    // Only a found password is remembered; after a miss the next call asks the backend again.
    if (!sessionCopy())
        sessionCopy() = backend()->lookup();
    return sessionCopy();
}

bool FtpPasswordStore::setPassword(const QString& password)
{
    // Set first, so the password works for this session even when the store refuses it.
    sessionCopy() = password;
    return backend()->store(password);
}

void FtpPasswordStore::forget()
{
    sessionCopy().reset();
}

void FtpPasswordStore::useBackend(std::unique_ptr<Backend> b)
{
    backend() = std::move(b);
    // Without this, a password from the former backend would still be returned.
    forget();
}
