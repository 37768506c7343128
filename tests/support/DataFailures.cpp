/*
 * Puts the program's database into one of two failure states for the length of a scope: locked by
 * another connection, or on a full tmpfs. For the second, the real file is set aside and a copy is
 * used, so whatever is written meanwhile is dropped when the original returns.
 */
#include "support/DataFailures.h"

#include "data/clsMyAdoUtils.h"
#include "support/TestProgram.h"

#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>
#include <sys/mount.h>

WriteLock::WriteLock(TestProgram& program) : other_(program.databaseFile())
{
    // With a busy timeout of 0, a blocked write fails at once.
    sqlite3_busy_timeout(program.db().handle(), 0);
    other_.executeScript(QStringLiteral("BEGIN IMMEDIATE"));
}

WriteLock::~WriteLock()
{
    other_.executeScript(QStringLiteral("ROLLBACK"));
}

FullDataDisk::FullDataDisk(TestProgram& program)
    : file_(program.databaseFile()), data_(QFileInfo(file_).absolutePath()), saved_(program.folder() + "/database.saved")
{
    clsMyAdoUtils::shared()->CloseConn();
    QFile::rename(file_, saved_);
    // The 64 kB leave room beyond the copy; the filler then uses up the rest, in blocks first and
    // single bytes last.
    const qint64 size = QFileInfo(saved_).size();
    const QByteArray options = "size=" + QByteArray::number(size + 64 * 1024);
    mounted_ = ::mount("tmpfs", data_.toLocal8Bit().constData(), "tmpfs", 0, options.constData()) == 0;
    if (mounted_) {
        QFile::copy(saved_, file_);
        QFile filler(data_ + "/filler");
        if (filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            const QByteArray block(4096, '\0');
            while (filler.write(block) == block.size()) {
            }
            const QByteArray byte(1, '\0');
            while (filler.write(byte) == 1) {
            }
        }
    } else {
        QFile::rename(saved_, file_);
    }
    clsMyAdoUtils::shared()->OpenConn();
}

FullDataDisk::~FullDataDisk()
{
    if (!mounted_)
        return;
    clsMyAdoUtils::shared()->CloseConn();
    ::umount2(data_.toLocal8Bit().constData(), MNT_DETACH);
    QFile::rename(saved_, file_);
    clsMyAdoUtils::shared()->OpenConn();
}
