/*
 * Seals files with a password, opens or checks them again, and damages them in between. The
 * fixture gives each test a temporary folder with three fixed paths, plain, sealed and opened, and
 * turns errors into message texts that can be compared. Content is handled in chunks of 64 KiB, so
 * sizes and cuts are chosen around that border. Throughout, a failed operation must leave no
 * output behind.
 */
#include "exchange/SealedFile.h"
#include "platform/SyncedFile.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <cerrno>
#include <functional>
#include <gtest/gtest.h>

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    // An ASSERT cannot be used in a function that returns a value. If the file does not open, the
    // test is marked as failed and goes on with an empty array.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

void writeAll(const QString& path, const QByteArray& data)
{
    QFile f(path);
    // Ends only this helper on failure; the calling test carries on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(data);
}

QByteArray randomBytes(qsizetype size)
{
    QByteArray data(size, Qt::Uninitialized);
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    QRandomGenerator gen(7);
    for (qsizetype i = 0; i < size; ++i)
        data[i] = static_cast<char>(gen.bounded(256));
    return data;
}

class SealedFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString plain() const { return dir.filePath("plain.db"); }
    QString sealed() const { return dir.filePath("sealed.mdb"); }
    QString opened() const { return dir.filePath("opened.db"); }

    // Returns the message of the refusal, or an empty text when the file opened. After a success
    // the opened copy is left in the folder.
    QString openError(const QString& password)
    {
        try {
            openSealedFile(sealed(), opened(), password);
        } catch (const SealedFileError& e) {
            return e.message();
        }
        return {};
    }

    // The same for the check that writes no output, so both answers can be compared directly.
    QString checkError(const QString& password)
    {
        try {
            checkSealedFile(sealed(), password);
        } catch (const SealedFileError& e) {
            return e.message();
        }
        return {};
    }
};

TEST_F(SealedFileTest, RoundTripKeepsEveryByteAcrossChunkBoundaries)
{
    // Empty, one byte, exactly one chunk, and several chunks with a short tail.
    for (qsizetype size : {qsizetype(0), qsizetype(1), qsizetype(64 * 1024), qsizetype(200 * 1024 + 17)}) {
        // The last size is 204,817 bytes: three chunks of 65,536 and a tail of 8,209.
        SCOPED_TRACE(size);
        const QByteArray data = randomBytes(size);
        writeAll(plain(), data);
        sealFile(plain(), sealed(), QStringLiteral("pässwort"));
        // An empty piece is found in any data, and a single byte could turn up by chance, so short
        // contents are left out.
        if (size >= 64) {
            EXPECT_FALSE(readAll(sealed()).contains(data.left(64)));
        }
        openSealedFile(sealed(), opened(), QStringLiteral("pässwort"));
        EXPECT_EQ(readAll(opened()), data);
    }
}

// The sealed file and the opened copy are the user's alone, whatever the umask.
TEST_F(SealedFileTest, SealedAndOpenedFilesAreReadableByTheirOwnerOnly)
{
    writeAll(plain(), "certified rows");
    // The source is readable by others, so its permissions must not be carried over to the new
    // files.
    QFile::setPermissions(plain(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    sealFile(plain(), sealed(), "pw");
    openSealedFile(sealed(), opened(), "pw");
    const auto ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
    // On Unix, Qt also reports the current user's rights in the User flags. They are masked out,
    // so that only owner, group and others are compared.
    for (const QString& path : {sealed(), opened()})
        EXPECT_EQ(QFile::permissions(path) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser), ownerOnly)
            << path.toStdString();
}

TEST_F(SealedFileTest, SealingTwiceGivesDifferentFiles)
{
    writeAll(plain(), "same content");
    sealFile(plain(), sealed(), "pw");
    const QByteArray first = readAll(sealed());
    // Seals over the existing file. The content and password are the same, so the difference must
    // come from something fresh in each sealing.
    sealFile(plain(), sealed(), "pw");
    EXPECT_NE(readAll(sealed()), first);
}

TEST_F(SealedFileTest, WrongPasswordIsRefusedAndWritesNothing)
{
    writeAll(plain(), randomBytes(1000));
    sealFile(plain(), sealed(), "right");
    EXPECT_TRUE(openError("wrong").contains("password is wrong"));
    // An empty password is treated as a wrong one, not as a request to skip the check.
    EXPECT_TRUE(openError("").contains("password is wrong"));
    EXPECT_FALSE(QFile::exists(opened()));
    EXPECT_TRUE(checkError("wrong").contains("password is wrong"));
    EXPECT_EQ(checkError("right"), "");
}

TEST_F(SealedFileTest, DamagedFilesAreRefusedAndWriteNothing)
{
    // 153,600 bytes make two full chunks and a tail of 22,528, so there are chunk borders to cut
    // at.
    writeAll(plain(), randomBytes(150 * 1024));
    sealFile(plain(), sealed(), "pw");
    const QByteArray good = readAll(sealed());

    struct Case {
        const char* name;
        // Takes its argument by value, so each case damages a copy and the good bytes stay intact.
        std::function<QByteArray(QByteArray)> damage;
        const char* message;
    };
    // The header takes 16 + 1 + 16 + 24 = 57 bytes, with the version at offset 16 and the salt
    // from 17, so offset 20 lies in the salt. A full chunk takes 64 KiB and 17 bytes more. Cutting
    // at 57 + 65,553 = 65,610 bytes leaves the first chunk whole, and only the missing end gives
    // it away as incomplete. A cut within a chunk cannot be told from a wrong password and gets
    // the same message.
    const Case cases[] = {
        {"not an export file", [](QByteArray d) { d[0] = 'X'; return d; }, "not an export file"},
        {"other version", [](QByteArray d) { d[16] = 9; return d; }, "another version"},
        {"header cut off", [](QByteArray d) { return d.left(20); }, "incomplete"},
        {"cut at a chunk end", [](QByteArray d) { return d.left(16 + 1 + 16 + 24 + (64 * 1024 + 17)); },
         "incomplete"},
        {"cut inside a chunk", [](QByteArray d) { return d.left(d.size() - 5); }, "password is wrong"},
        {"salt altered", [](QByteArray d) { d[20] = static_cast<char>(d[20] ^ 1); return d; }, "password is wrong"},
        {"byte in the middle altered",
         [](QByteArray d) { d[d.size() / 2] = static_cast<char>(d[d.size() / 2] ^ 0x40); return d; },
         "password is wrong"},
        {"data after the end", [](QByteArray d) { return d + "x"; }, "password is wrong"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeAll(sealed(), c.damage(good));
        EXPECT_TRUE(openError("pw").contains(c.message)) << openError("pw").toStdString();
        EXPECT_FALSE(QFile::exists(opened()));
        // The check without output refuses the same files for the same reasons.
        EXPECT_EQ(checkError("pw"), openError("pw"));
    }
    // With the good bytes back the check passes, so the refusals came from the damage. The folder
    // must hold no leftovers either.
    writeAll(sealed(), good);
    EXPECT_EQ(checkError("pw"), "");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{"plain.db", "sealed.mdb"}));
}

// A write that fails on its last flush is told with the system's reason, and
// neither the file nor its work file is left; nor is an opened copy.
TEST_F(SealedFileTest, FailedLastFlushLeavesNoFile)
{
    writeAll(plain(), randomBytes(150 * 1024));
    sealFile(plain(), sealed(), "pw");
    // A new name, because the sealed file is still needed as the input of the second write.
    const QString other = dir.filePath("other.mdb");
    // The hook is shared by the whole process and set only after the first sealing, which has to
    // succeed.
    SyncedFile::lastFlushFault = [] { return ENOSPC; };
    for (auto write : std::initializer_list<std::function<void()>>{
             [&] { sealFile(plain(), other, "pw"); }, [&] { openSealedFile(sealed(), opened(), "pw"); }}) {
        try {
            write();
            // Records the failure without leaving the test, so the hook is still cleared below.
            ADD_FAILURE() << "the write did not fail";
        } catch (const SealedFileError& e) {
            EXPECT_TRUE(e.message().contains("No space left on device")) << e.message().toStdString();
        }
    }
    // Without this, later writes in the same process would fail too.
    SyncedFile::lastFlushFault = {};
    // Hidden entries are listed as well, so a work file whose name begins with a dot would be
    // found.
    QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    left.sort();
    EXPECT_EQ(left, (QStringList{"plain.db", "sealed.mdb"}));
}

TEST_F(SealedFileTest, FailureToSealLeavesNoFile)
{
    EXPECT_THROW(sealFile(dir.filePath("missing.db"), sealed(), "pw"), SealedFileError);
    EXPECT_FALSE(QFile::exists(sealed()));
    writeAll(plain(), "data");
    // The target's folder is not created for the caller; sealing into a missing one is an error.
    EXPECT_THROW(sealFile(plain(), dir.filePath("no/such/folder/x.mdb"), "pw"), SealedFileError);
}

} // namespace
