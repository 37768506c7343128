/*
 * Uses a local socket as the sign that a copy is running. WeAreAlone first tries to reach a
 * listener; if one answers, it sends the raise request and reports false, otherwise it starts
 * listening itself. The listening copy handles requests in onNewConnection, which finds its window
 * by title and raises it. server_ is non-null exactly while this copy listens, and EndApp gives
 * the socket up.
 */
#include "app/SingleInstanceGuard.h"

#include "app/Product.h"

#include <QApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QWidget>

namespace {
constexpr int kConnectTimeoutMs = 2000;
const QByteArray kRaiseRequest = "raise\n";

// A wildcard pattern as a regular expression matching the whole title.
QRegularExpression wildcard(const QString& pattern, bool caseSensitive)
{
    QString rx;
    // Translates one pattern character at a time: "Tally*#" becomes "Tally.*[0-9]". Other
    // characters are escaped and match themselves.
    for (int i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == '*')
            rx += ".*";
        else if (c == '?')
            rx += ".";
        else if (c == '#')
            rx += "[0-9]";
        else if (c == '[') {
            const int close = pattern.indexOf(']', i + 1);
            // Without a closing bracket the "[" is an ordinary character.
            if (close < 0) {
                rx += "\\[";
                continue;
            }
            QString list = pattern.mid(i + 1, close - i - 1);
            const bool negate = list.startsWith('!');
            if (negate)
                list.remove(0, 1);
            // escape() puts a backslash before the hyphen; taking it out keeps ranges working, so
            // "[!a-c]" becomes "[^a-c]".
            rx += (negate ? "[^" : "[") + QRegularExpression::escape(list).replace("\\-", "-") + "]";
            i = close;
        } else
            rx += QRegularExpression::escape(QString(c));
    }
    return QRegularExpression(QRegularExpression::anchoredPattern(rx), caseSensitive
                                                                        ? QRegularExpression::NoPatternOption
                                                                        : QRegularExpression::CaseInsensitiveOption);
}
}

SingleInstanceGuard::SingleInstanceGuard(QObject* parent) : QObject(parent) {}

SingleInstanceGuard::~SingleInstanceGuard()
{
    EndApp();
}

QString SingleInstanceGuard::mutexName()
{
    // The version is part of the name, so copies of different versions do not exclude each other.
    return QStringLiteral("%1-%2.%3.%4_APPLICATION_MUTEX")
        .arg(kProductTitle)
        .arg(TALLYROLL_VERSION_MAJOR)
        .arg(TALLYROLL_VERSION_MINOR)
        .arg(TALLYROLL_VERSION_PATCH);
}

QString SingleInstanceGuard::socketPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + '/' + mutexName();
}

bool SingleInstanceGuard::WeAreAlone(const QString& name)
{
    // Without this check a second call would connect to this copy's own server and report another
    // copy.
    if (server_)
        return true;
    QLocalSocket probe;
    probe.connectToServer(name);
    if (probe.waitForConnected(kConnectTimeoutMs)) {
        probe.write(kRaiseRequest);
        probe.waitForBytesWritten(kConnectTimeoutMs);
        probe.disconnectFromServer();
        return false;
    }
    // Nobody answers: a socket left by a copy that ended abnormally is stale.
    QLocalServer::removeServer(name);
    auto* server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    // When listening fails the program may still run, but server_ stays null and holds() is false.
    if (!server->listen(name)) {
        delete server;
        return true;
    }
    server_ = server;
    connect(server_, &QLocalServer::newConnection, this, &SingleInstanceGuard::onNewConnection);
    return true;
}

void SingleInstanceGuard::EndApp()
{
    // Makes repeated calls harmless; the destructor calls this again after an explicit EndApp.
    if (!server_)
        return;
    server_->close();
    delete server_;
    server_ = nullptr;
}

void SingleInstanceGuard::onNewConnection()
{
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        auto answer = [this, socket] {
            // The request is compared without its line end. Other data is ignored, and no window
            // is raised for it.
            if (!socket->readAll().contains(kRaiseRequest.trimmed()))
                return;
            QWidget* w = FindWindowWild(kProductTitle, false);
            if (w) {
                w->raise();
                w->activateWindow();
            }
            emit broughtForward(w);
        };
        connect(socket, &QLocalSocket::readyRead, this, answer);
        // Data that arrived before readyRead was connected raises no further signal, so it is
        // handled here.
        if (socket->bytesAvailable() > 0)
            answer();
    }
}

QWidget* SingleInstanceGuard::FindWindowWild(const QString& pattern, bool caseSensitive)
{
    const QRegularExpression rx = wildcard(pattern, caseSensitive);
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // Hidden windows and dialogs with a parent are passed over, so a dialog sharing the title
        // is not raised in place of its owner.
        if (!w->isVisible() || w->parentWidget())
            continue;
        const QString title = w->windowTitle().left(127);
        if (!title.isEmpty() && rx.match(title).hasMatch())
            return w;
    }
    return nullptr;
}

bool SingleInstanceGuard::SetFocusToApplication()
{
    QWidget* w = FindWindowWild(kProductTitle, false);
    if (!w)
        return false;
    w->raise();
    w->activateWindow();
    return true;
}

SingleInstanceGuard& programGuard()
{
    static SingleInstanceGuard guard;
    return guard;
}

void EndApp()
{
    programGuard().EndApp();
}
