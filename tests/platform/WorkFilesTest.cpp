/*
 * Checks the files and folders a run writes: output that appears only on commit, private work
 * folders, and the removal of what ended runs left behind, plus the completion of a file name from
 * a dialog filter. Work names carry a run tag, and cleanup has to tell the tag of an ended run
 * from that of the running one. The tests work on real files, and LastFlushFault makes a commit
 * fail through a static hook in SyncedFile.
 */
#include "platform/FileError.h"
#include "platform/FilterSuffix.h"
#include "platform/RunTag.h"
#include "platform/SyncedFile.h"
#include "platform/WorkFolder.h"
#include "support/EndedRun.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

mode_t modeOf(const QString& path)
{
    struct stat info {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0) << path.toStdString();
    // The mask drops the file type bits, so the result compares directly with 0600 or 0700.
    return info.st_mode & 0777;
}

// Makes the last flush report the given errno value for as long as the object lives. The hook is
// static and the destructor empties it rather than restoring an earlier one, so these must not be
// nested; without the reset, later commits would fail too.
class LastFlushFault {
public:
    explicit LastFlushFault(int error) { SyncedFile::lastFlushFault = [error] { return error; }; }
    ~LastFlushFault() { SyncedFile::lastFlushFault = {}; }
};

TEST(SyncedFile, CommitsOwnerOnlyFileWholeAndLeavesNoWorkFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("out.txt");
    const QByteArray big(300 * 1024, 'x'); // more than one buffer
    {
        SyncedFile file(path);
        file.write("head,");
        file.write(big);
        // Until commit the target name must not exist, so nobody can read a half-written file
        // there.
        EXPECT_FALSE(QFile::exists(path));
        file.commit();
    }
    QFile read(path);
    ASSERT_TRUE(read.open(QIODevice::ReadOnly));
    EXPECT_EQ(read.readAll(), "head," + big);
    EXPECT_EQ(modeOf(path), mode_t(0600));
    // Hidden files are listed too, as a work file with a leading dot would otherwise go unnoticed.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"out.txt"});
}

TEST(SyncedFile, FailedLastFlushNamesTheCauseAndLeavesNothing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("out.txt");
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("the earlier file");
    old.close();
    LastFlushFault fault(ENOSPC);
    try {
        SyncedFile file(path);
        file.write("new rows");
        file.commit();
        FAIL() << "the commit did not fail";
    } catch (const FileError& e) {
        // This is the system's text for ENOSPC, so the error must carry the cause and not just the
        // failure.
        EXPECT_TRUE(e.message().contains("No space left on device")) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(path));
    }
    QFile kept(path);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "the earlier file");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"out.txt"});
}

TEST(SyncedFile, LeftoversOfEndedRunsAreRemovedOnly)
{
    QTemporaryDir dir;
    // Only the first name may go: the second has the running run's tag, the third does not end
    // with its tag, and the fourth has no tag.
    const QStringList names{".a.part" + endedRunTag(), ".b.part" + RunTag::own(), "c.part" + endedRunTag() + ".keep",
                            "TallyrollV3_18_2_41"};
    for (const QString& name : names) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    SyncedFile::removeLeftovers(dir.path());
    QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    // Both lists are sorted so that the directory order plays no part.
    left.sort();
    QStringList expected = names.mid(1);
    expected.sort();
    EXPECT_EQ(left, expected);
}

TEST(WorkFolder, IsPrivateGoesWithTheRunAndTakesAwayAKilledRunsFolder)
{
    const QString stale = WorkFolder::root() + "/probe" + endedRunTag();
    QString path;
    {
        WorkFolder first(QStringLiteral("probe"));
        // The stale folder is made after the first WorkFolder, so that one's constructor cannot be
        // what removes it.
        QDir().mkpath(stale);
        QFile(stale + "/copy.db").open(QIODevice::WriteOnly);
        EXPECT_EQ(modeOf(WorkFolder::root()), mode_t(0700));
        EXPECT_EQ(modeOf(first.path()), mode_t(0700));
        QFile f(first.filePath("copy.db"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("rows");
    }
    {
        WorkFolder second(QStringLiteral("probe"));
        path = second.path();
        EXPECT_FALSE(QFileInfo::exists(stale));
        // The first folder had a copy.db; the second must start empty even though it has the same
        // name.
        EXPECT_TRUE(QDir(path).isEmpty());
    }
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST(FilterSuffix, NameWithoutExtensionTakesTheFiltersOne)
{
    const QString filter = QStringLiteral("Text (*.txt)|*.txt");
    EXPECT_EQ(withFilterSuffix("/e/School District ADA", filter), "/e/School District ADA.txt");
    // An extension already there stays, even if it differs from the filter's.
    EXPECT_EQ(withFilterSuffix("/e/rows.csv", filter), "/e/rows.csv");
    EXPECT_EQ(withFilterSuffix("/e/rows.txt", filter), "/e/rows.txt");
    // This filter names no extension, so nothing is added.
    EXPECT_EQ(withFilterSuffix("/e/rows", QStringLiteral("All Files (*)")), "/e/rows");
}

} // namespace
