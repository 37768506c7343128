#pragma once

#include <QObject>
#include <QString>
#include <atomic>

// A small FTP client that sends one file at a time to a server: connect with
// a user name and password, change to a directory, send a file in blocks of
// 1000 bytes with progress texts, disconnect. Passive mode and image type;
// TLS is required unless the owner turns that off, and then used when the
// server offers it. Failures are reported by the result and LastError, never
// thrown. Cancel may be called from any thread.
class clsFTP : public QObject {
    Q_OBJECT
public:
    explicit clsFTP(QObject* parent = nullptr);
    ~clsFTP() override;

    QString Username;
    QString Password;
    QString Server;
    int Port = 0; // 0: the FTP default, 21
    bool RequireTls = true;
    int ConnectTimeoutSeconds = 30;
    // A transfer slower than one byte a second for this long ends with an error.
    int StallTimeoutSeconds = 60;

    bool Connect();
    void Disconnect();
    bool SetDirectory(const QString& directory);
    // An empty destination name takes the source file's own name.
    bool SendFile(const QString& sourcePath, const QString& destinationName = {});
    const QString& LastError() const { return lastError_; }
    // Ends the running request within a tenth of a second and refuses the
    // following ones; the step returns false and WasCancelled is true.
    void Cancel();
    bool WasCancelled() const { return cancelled_; }

signals:
    void Status(const QString& text);

private:
    struct Transfer;
    QByteArray url(const QString& file) const;
    // Runs one request on the connection; sets LastError and returns false on failure.
    bool perform(const QByteArray& url, Transfer* upload);
    void setError(int code);

    void* curl_ = nullptr;
    void* multi_ = nullptr;
    std::atomic_bool cancelled_{false};
    QString directory_;
    QString lastReply_;
    QString lastError_;
    friend size_t clsFtpHeader(char*, size_t, size_t, void*);
    friend size_t clsFtpRead(char*, size_t, size_t, void*);
};
