#pragma once

#include "exchange/FtpSettings.h"
#include "exchange/clsFTP.h"

#include <QObject>
#include <QString>
#include <memory>

class QThread;

// One upload of a local file with the FTP client on a thread of its own:
// connect, change to the settings' directory, send, disconnect. The client's
// progress texts and the outcome arrive as signals on the owner's thread, so
// the window that started it keeps working; cancel ends the transfer. The
// local file is only read.
class FtpUpload : public QObject {
    Q_OBJECT
public:
    struct Outcome {
        bool sent = false;
        bool cancelled = false;
        QString error; // the client's text of the failure; empty when sent or cancelled
    };

    FtpUpload(const FtpSettings& settings, const QString& password, const QString& path, QObject* parent = nullptr);
    // Cancels a running upload and waits for its thread.
    ~FtpUpload() override;

    void start();
    void cancel();
    // Blocks until the thread has ended, then delivers finished if it was not yet.
    void wait();
    bool running() const;

signals:
    void status(const QString& text);
    // Once per upload, on the owner's thread.
    void finished(const FtpUpload::Outcome& outcome);

private:
    void run();
    void deliver();

    FtpSettings settings_;
    QString path_;
    clsFTP ftp_;
    Outcome outcome_;
    bool delivered_ = false;
    std::unique_ptr<QThread> thread_;
};
