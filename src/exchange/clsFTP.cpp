/*
 * Sends files over FTP with libcurl, running each request through perform, which polls in short
 * waits so that another thread can cancel it. Connect creates the handles and logs in;
 * SetDirectory and SendFile reuse them and refuse to run without a connection. The directory is
 * not a state of the server session alone: it is kept here and put into the address of each
 * request. The callbacks record the server's last reply and any file error, from which perform
 * builds the error text.
 */
#include "exchange/clsFTP.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <curl/curl.h>
#include <optional>

namespace {
constexpr qint64 kBlockSize = 1000;
// How long one wait for the connection lasts before a cancel is looked at.
constexpr int kPollMilliseconds = 100;

// The header keeps the libcurl handles as void pointers, so its users need not include curl.h.
CURL* handle(void* curl)
{
    return static_cast<CURL*>(curl);
}

CURLM* multiHandle(void* multi)
{
    return static_cast<CURLM*>(multi);
}

QString cancelledText()
{
    return QStringLiteral("The upload was cancelled.");
}
} // namespace

// The state of one upload, shared by SendFile, perform and the read callback. The pointers are
// borrowed and must outlast the request.
struct clsFTP::Transfer {
    clsFTP* owner;
    QFile* file;
    qint64 sent = 0;
    QString error;
};

// The server's replies come through the header callback; the last one is kept for messages.
size_t clsFtpHeader(char* data, size_t size, size_t count, void* user)
{
    auto* ftp = static_cast<clsFTP*>(user);
    const QString line = QString::fromUtf8(data, qsizetype(size * count)).trimmed();
    if (!line.isEmpty())
        ftp->lastReply_ = line;
    // Any other count would make libcurl abort the request.
    return size * count;
}

// Hands libcurl the file in blocks of at most 1000 bytes, with a progress text per full block.
size_t clsFtpRead(char* buffer, size_t size, size_t count, void* user)
{
    auto* t = static_cast<clsFTP::Transfer*>(user);
    // Asks for no more than what is left of the current block, so that the count always lands on
    // multiples of 1000. With 1300 bytes sent, at most 700 are read next.
    const qint64 wanted = std::min<qint64>(kBlockSize - t->sent % kBlockSize, qint64(size * count));
    const qint64 got = t->file->read(buffer, wanted);
    if (got < 0) {
        // Kept for perform, because libcurl itself would report only that a callback aborted.
        t->error = t->file->errorString();
        return CURL_READFUNC_ABORT;
    }
    t->sent += got;
    // At the end of the file got is 0 while sent may still be a multiple of 1000; the first test
    // keeps the last text from being repeated.
    if (got > 0 && t->sent % kBlockSize == 0)
        emit t->owner->Status(QStringLiteral("Bytes Transferred: %1").arg(t->sent));
    return size_t(got);
}

clsFTP::clsFTP(QObject* parent) : QObject(parent)
{
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

clsFTP::~clsFTP()
{
    Disconnect();
}

// Builds the address of a file, or of the directory when the name is empty. Directory "/in/data"
// and file "a b.txt" give the path "/%2Fin/data/a%20b.txt"; without the encoded slash the
// directory would be taken relative to the login directory.
QByteArray clsFTP::url(const QString& file) const
{
    QUrl u;
    u.setScheme(QStringLiteral("ftp"));
    u.setHost(Server);
    u.setPort(Port == 0 ? 21 : Port);
    QByteArray path = "/";
    if (!directory_.isEmpty()) {
        // A directory starting with "/" is absolute: one CWD with the whole text.
        QByteArray dir = QUrl::toPercentEncoding(directory_, "/");
        if (dir.startsWith('/'))
            dir = "%2F" + dir.mid(1);
        path += dir;
        if (!path.endsWith('/'))
            path += '/';
    }
    path += QUrl::toPercentEncoding(file);
    return u.toEncoded(QUrl::RemovePath) + path;
}

void clsFTP::setError(int code)
{
    lastError_ = QStringLiteral("%1: %2").arg(code).arg(QString::fromUtf8(curl_easy_strerror(CURLcode(code))));
    if (!lastReply_.isEmpty())
        lastError_ += "\r" + lastReply_;
}

bool clsFTP::perform(const QByteArray& address, Transfer* upload)
{
    if (cancelled_) {
        lastError_ = cancelledText();
        return false;
    }
    CURL* c = handle(curl_);
    CURLM* m = multiHandle(multi_);
    // Otherwise an error of this request could carry the server's reply to an earlier one.
    lastReply_.clear();
    curl_easy_setopt(c, CURLOPT_URL, address.constData());
    // The handle is reused, so both switches are set each time; a directory request after an
    // upload would otherwise still be an upload.
    curl_easy_setopt(c, CURLOPT_UPLOAD, upload ? 1L : 0L);
    curl_easy_setopt(c, CURLOPT_NOBODY, upload ? 0L : 1L);
    if (upload) {
        curl_easy_setopt(c, CURLOPT_READFUNCTION, clsFtpRead);
        curl_easy_setopt(c, CURLOPT_READDATA, upload);
        curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, curl_off_t(upload->file->size()));
    }
    // The request runs in short waits so that a cancel ends it in any phase.
    curl_multi_add_handle(m, c);
    std::optional<CURLcode> result;
    while (!result && !cancelled_) {
        int running = 0;
        const CURLMcode mc = curl_multi_perform(m, &running);
        if (mc != CURLM_OK) {
            // There is no transfer result in this case. The text goes into lastReply_ because
            // setError appends that to the message.
            result = CURLE_FAILED_INIT;
            lastReply_ = QString::fromUtf8(curl_multi_strerror(mc));
            break;
        }
        int queued = 0;
        // Only one transfer is ever attached, so a finished message is the result of this request.
        while (CURLMsg* msg = curl_multi_info_read(m, &queued))
            if (msg->msg == CURLMSG_DONE)
                result = msg->data.result;
        if (!result)
            curl_multi_poll(m, nullptr, 0, kPollMilliseconds, nullptr);
    }
    // Done on success, failure and cancel alike: it stops a running transfer and leaves the handle
    // ready for the next request.
    curl_multi_remove_handle(m, c);
    if (!result) {
        lastError_ = cancelledText();
        return false;
    }
    if (*result == CURLE_OK)
        return true;
    if (upload && !upload->error.isEmpty())
        lastError_ = upload->error;
    else
        setError(*result);
    return false;
}

bool clsFTP::Connect()
{
    // Frees the handles of an earlier connection before new ones replace them.
    Disconnect();
    directory_.clear();
    curl_ = curl_easy_init();
    multi_ = curl_multi_init();
    CURL* c = handle(curl_);
    if (!c || !multi_) {
        lastError_ = QStringLiteral("The FTP client could not be started.");
        return false;
    }
    const QByteArray user = Username.toUtf8(), password = Password.toUtf8();
    // libcurl copies string options, so the local byte arrays may end with this method.
    curl_easy_setopt(c, CURLOPT_USERNAME, user.constData());
    curl_easy_setopt(c, CURLOPT_PASSWORD, password.constData());
    curl_easy_setopt(c, CURLOPT_USE_SSL, long(RequireTls ? CURLUSESSL_ALL : CURLUSESSL_TRY));
    // Sends the directory in one CWD command, which matches how url encodes it.
    curl_easy_setopt(c, CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_SINGLECWD));
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, long(ConnectTimeoutSeconds));
    curl_easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT, long(StallTimeoutSeconds));
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, long(StallTimeoutSeconds));
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, clsFtpHeader);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, this);
    // Keeps libcurl from using signals for its timeouts, which would disturb a program with
    // several threads.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    // Logs in without transferring anything, so bad credentials show up here and not at the first
    // upload.
    if (!perform(url({}), nullptr)) {
        Disconnect();
        return false;
    }
    emit Status("Connected to " + Server);
    return true;
}

void clsFTP::Disconnect()
{
    if (multi_)
        curl_multi_cleanup(multiHandle(multi_));
    if (curl_)
        curl_easy_cleanup(handle(curl_));
    // Cleared so that a second call does nothing and the later steps see that there is no
    // connection.
    multi_ = nullptr;
    curl_ = nullptr;
}

void clsFTP::Cancel()
{
    // Nothing here resets the flag, so the object refuses requests from then on, even after a new
    // Connect.
    cancelled_ = true;
}

bool clsFTP::SetDirectory(const QString& directory)
{
    if (!curl_) {
        lastError_ = QStringLiteral("Not connected to an FTP server.");
        return false;
    }
    const QString previous = directory_;
    directory_ = directory;
    if (!perform(url({}), nullptr)) {
        // Later uploads go on using the last directory that the server accepted.
        directory_ = previous;
        return false;
    }
    emit Status("Current Directory: " + directory);
    return true;
}

bool clsFTP::SendFile(const QString& sourcePath, const QString& destinationName)
{
    if (!curl_) {
        lastError_ = QStringLiteral("Not connected to an FTP server.");
        return false;
    }
    QFile file(sourcePath);
    if (!file.open(QIODevice::ReadOnly)) {
        lastError_ = file.errorString();
        return false;
    }
    if (file.size() < 1) {
        lastError_ = QStringLiteral("Attempting to send an empty file");
        return false;
    }
    const QString name = destinationName.isEmpty() ? QFileInfo(sourcePath).fileName() : destinationName;
    // Both locals outlive the request, since perform detaches the handle before it returns and no
    // callback can run after that.
    Transfer transfer{this, &file, 0, {}};
    if (!perform(url(name), &transfer))
        return false;
    emit Status(QStringLiteral("Transfer Complete: %1 Bytes Total").arg(transfer.sent));
    return true;
}
