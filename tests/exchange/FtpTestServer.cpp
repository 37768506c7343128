/*
 * Runs a Python FTP server as a child process, on a loopback port that the system picks. The
 * constructor prepares the home directory, hands the script its settings and blocks until the port
 * number arrives on standard output. commands() reads the log that the script appends to, and the
 * destructor kills the process.
 */
#include "FtpTestServer.h"

#include <QDir>
#include <QFile>
#include <stdexcept>

namespace {
// Faults hit uploads once the received bytes reach limit: Drop closes both connections, while
// Stall sleeps and so blocks the server's single event loop. Silent accepts connections without
// ever greeting, and holds the sockets so that they stay open.
const char* kServer = R"(
import socket, sys, time
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import DTPHandler, FTPHandler
from pyftpdlib.servers import FTPServer
import logging
logging.disable(logging.CRITICAL)
user, password, home, kind, log, limit = sys.argv[1:7]
limit = int(limit)

if kind == "Silent":
    listener = socket.socket()
    listener.bind(("127.0.0.1", 0))
    listener.listen(8)
    print(listener.getsockname()[1], flush=True)
    held = []
    while True:
        held.append(listener.accept()[0])

class FaultyDTPHandler(DTPHandler):
    def handle_read(self):
        if self.tot_bytes_received < limit:
            return DTPHandler.handle_read(self)
        if kind == "Drop":
            self.cmd_channel.close()
            self.close()
        else:
            time.sleep(3600)
    handle_read_event = handle_read

class LoggingHandler(FTPHandler):
    def pre_process_command(self, line, cmd, arg):
        with open(log, "a") as f:
            f.write(cmd + "\n")
        return FTPHandler.pre_process_command(self, line, cmd, arg)

authorizer = DummyAuthorizer()
authorizer.add_user(user, password, home, perm="elradfmw")
LoggingHandler.authorizer = authorizer
if kind != "Working":
    LoggingHandler.dtp_handler = FaultyDTPHandler
server = FTPServer(("127.0.0.1", 0), LoggingHandler)
print(server.address[1], flush=True)
server.serve_forever()
)";

// The script compares these strings literally, and a name it does not test for behaves as Stall.
const char* kindName(FtpTestServer::Kind kind)
{
    switch (kind) {
    case FtpTestServer::Kind::Working:
        return "Working";
    case FtpTestServer::Kind::Stall:
        return "Stall";
    case FtpTestServer::Kind::Drop:
        return "Drop";
    case FtpTestServer::Kind::Silent:
        return "Silent";
    }
    return "Working";
}
} // namespace

FtpTestServer::FtpTestServer(Kind kind)
{
    // DummyAuthorizer rejects a home directory that does not exist, so this comes before the
    // start.
    QDir(home()).mkpath("DARV/Attendance/2002");
    // Standard output then carries just the port line, and errors stay apart for the exception
    // text.
    process_.setProcessChannelMode(QProcess::SeparateChannels);
    // The Debian interpreter, which holds the Debian package.
    process_.start("/usr/bin/python3", {"-c", kServer, user(), password(), home(), kindName(kind),
                                        home_.filePath("commands.log"), QString::number(kBytesBeforeFault)});
    // The server prints its port once it listens; wait for that line.
    while (!process_.canReadLine()) {
        if (!process_.waitForReadyRead(60000))
            throw std::runtime_error("the FTP test server did not start: " +
                                     process_.readAllStandardError().toStdString());
    }
    port_ = process_.readLine().trimmed().toInt();
}

FtpTestServer::~FtpTestServer()
{
    process_.kill();
    process_.waitForFinished();
}

QStringList FtpTestServer::commands() const
{
    QFile log(home_.filePath("commands.log"));
    if (!log.open(QIODevice::ReadOnly))
        return {};
    // Each entry ends in a newline, so a plain split would add an empty last item.
    return QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts);
}
