#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A real FTP server on 127.0.0.1 (pyftpdlib) with one user whose home is a
// temporary folder holding the directory "DARV/Attendance/2002". It runs
// while the object lives.
class FtpTestServer {
public:
    FtpTestServer();
    ~FtpTestServer();

    int port() const { return port_; }
    QString home() const { return home_.path(); }
    static QString user() { return QStringLiteral("DARVUpload"); }
    static QString password() { return QStringLiteral("upload123"); }

private:
    QTemporaryDir home_;
    QProcess process_;
    int port_ = 0;
};
