/*
 * Runs one FTP transfer on a worker thread and hands its result back to the thread that owns the
 * object. start creates the thread, run fills outcome_ there, and deliver emits it on the owner's
 * side. outcome_ needs no lock because deliver reads it only once the thread has finished.
 */
#include "exchange/FtpUpload.h"

#include <QCoreApplication>
#include <QThread>

FtpUpload::FtpUpload(const FtpSettings& settings, const QString& password, const QString& path, QObject* parent)
    : QObject(parent), settings_(settings), path_(path)
{
    ftp_.Server = settings.server;
    ftp_.Username = settings.username;
    ftp_.Password = password;
    ftp_.Port = settings.port;
    ftp_.RequireTls = settings.requireTls;
    // Emitted on the upload's thread, queued to the owner's.
    connect(&ftp_, &clsFTP::Status, this, &FtpUpload::status);
}

FtpUpload::~FtpUpload()
{
    if (thread_) {
        ftp_.Cancel();
        thread_->wait();
    }
}

void FtpUpload::start()
{
    thread_.reset(QThread::create([this] { run(); }));
    connect(thread_.get(), &QThread::finished, this, &FtpUpload::deliver);
    thread_->start();
}

void FtpUpload::run()
{
    // The chain stops at the first step that fails; Disconnect follows in either case.
    const bool sent = ftp_.Connect() && ftp_.SetDirectory(settings_.directory) && ftp_.SendFile(path_);
    ftp_.Disconnect();
    outcome_.sent = sent;
    outcome_.cancelled = !sent && ftp_.WasCancelled();
    if (!sent && !outcome_.cancelled)
        outcome_.error = ftp_.LastError();
}

void FtpUpload::cancel()
{
    ftp_.Cancel();
}

void FtpUpload::wait()
{
    if (thread_)
        thread_->wait();
    // Progress texts still queued come before the outcome.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    deliver();
}

bool FtpUpload::running() const
{
    return thread_ && !delivered_;
}

void FtpUpload::deliver()
{
    // The thread's finished signal and wait both lead here, and delivered_ lets only the first of
    // them emit.
    if (delivered_ || !thread_ || !thread_->isFinished())
        return;
    delivered_ = true;
    emit finished(outcome_);
}
