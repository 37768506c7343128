#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A real FTP server on 127.0.0.1 (pyftpdlib, without TLS: it refuses AUTH)
// with one user whose home is a temporary folder holding the directory
// "DARV/Attendance/2002". It runs while the object lives. The faulty kinds
// stop reading an upload after its first bytes (Stall), cut the connection
// there (Drop), or accept connections and never answer (Silent).
class FtpTestServer {
public:
    enum class Kind { Working, Stall, Drop, Silent };
    // Bytes of an upload that a stalling or dropping server takes first.
    static constexpr int kBytesBeforeFault = 20000;

    explicit FtpTestServer(Kind kind = Kind::Working);
    ~FtpTestServer();

    int port() const { return port_; }
    QString home() const { return home_.path() + "/home"; }
    // The commands the server received so far, without their arguments.
    QStringList commands() const;
    static QString user() { return QStringLiteral("DARVUpload"); }
    static QString password() { return QStringLiteral("upload123"); }

private:
    QTemporaryDir home_;
    QProcess process_;
    int port_ = 0;
};
