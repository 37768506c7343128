#pragma once

#include <QObject>
#include <QString>

// A small FTP client that sends one file at a time to a server: connect with
// a user name and password, change to a directory, send a file in blocks of
// 1000 bytes with progress texts, disconnect. Passive mode and image type;
// TLS when the server offers it (or required). Failures are reported by the
// result and LastError, never thrown.
class clsFTP : public QObject {
    Q_OBJECT
public:
    explicit clsFTP(QObject* parent = nullptr);
    ~clsFTP() override;

    QString Username;
    QString Password;
    QString Server;
    int Port = 0; // 0: the FTP default, 21
    bool RequireTls = false;
    int ConnectTimeoutSeconds = 30;
    // A transfer slower than one byte a second for this long ends with an error.
    int StallTimeoutSeconds = 60;

    bool Connect();
    void Disconnect();
    bool SetDirectory(const QString& directory);
    // An empty destination name takes the source file's own name.
    bool SendFile(const QString& sourcePath, const QString& destinationName = {});
    const QString& LastError() const { return lastError_; }

signals:
    void Status(const QString& text);

private:
    struct Transfer;
    QByteArray url(const QString& file) const;
    // Runs one request on the connection; sets LastError and returns false on failure.
    bool perform(const QByteArray& url, Transfer* upload);
    void setError(int code);

    void* curl_ = nullptr;
    QString directory_;
    QString lastReply_;
    QString lastError_;
    friend size_t clsFtpHeader(char*, size_t, size_t, void*);
    friend size_t clsFtpRead(char*, size_t, size_t, void*);
};
