#include "exchange/FtpSettings.h"

#include "exchange/FtpPasswordStore.h"
#include "platform/SettingsStore.h"

namespace {
QString stored(const char* key, const QString& fallback)
{
    const auto value = SettingsStore::get(QString::fromLatin1(key));
    return value && !value->isEmpty() ? *value : fallback;
}
} // namespace

FtpSettings FtpSettings::load()
{
    FtpSettings s;
    // No agency server is known to this installation; the user enters it.
    s.server = stored("FTPServer", QString());
    s.directory = stored("FTPDirectory", QStringLiteral("/DARV/Attendance/2002"));
    s.username = stored("FTPUsername", QStringLiteral("DARVUpload"));
    const int port = stored("FTPPort", QString()).toInt();
    s.port = port == 0 ? 21 : port;
    // Only the user's own choice in the window sends without TLS. The key that
    // earlier versions wrote with TLS off by default is dropped.
    s.requireTls = stored("FTPAllowPlain", QStringLiteral("0")) != QLatin1String("1");
    SettingsStore::remove(QStringLiteral("FTPRequireTls"));
    if (const auto plain = SettingsStore::get(QStringLiteral("FTPPassword"))) {
        if (!plain->isEmpty())
            FtpPasswordStore::setPassword(*plain);
        SettingsStore::remove(QStringLiteral("FTPPassword"));
    }
    s.save();
    return s;
}

void FtpSettings::save() const
{
    SettingsStore::set(QStringLiteral("FTPServer"), server);
    SettingsStore::set(QStringLiteral("FTPDirectory"), directory);
    SettingsStore::set(QStringLiteral("FTPUsername"), username);
    SettingsStore::set(QStringLiteral("FTPPort"), QString::number(port));
    SettingsStore::set(QStringLiteral("FTPAllowPlain"), requireTls ? QStringLiteral("0") : QStringLiteral("1"));
}
