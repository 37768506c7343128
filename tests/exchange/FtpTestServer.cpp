#include "FtpTestServer.h"

#include <QDir>
#include <stdexcept>

namespace {
const char* kServer = R"(
import sys
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer
import logging
logging.disable(logging.CRITICAL)
authorizer = DummyAuthorizer()
authorizer.add_user(sys.argv[1], sys.argv[2], sys.argv[3], perm="elradfmw")
FTPHandler.authorizer = authorizer
server = FTPServer(("127.0.0.1", 0), FTPHandler)
print(server.address[1], flush=True)
server.serve_forever()
)";
}

FtpTestServer::FtpTestServer()
{
    QDir(home_.path()).mkpath("DARV/Attendance/2002");
    process_.setProcessChannelMode(QProcess::SeparateChannels);
    // The Debian interpreter, which holds the Debian package.
    process_.start("/usr/bin/python3", {"-c", kServer, user(), password(), home_.path()});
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
