#include "support/TestProgram.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// A program folder with the real executable, the demo database and the
// component. The copies it starts keep their settings and their guard socket
// inside the folder (the guard in the runtime folder the copy is given), so a
// copy running elsewhere on the machine is not met.
class ProgramFolderWithExecutable {
public:
    ProgramFolderWithExecutable()
    {
        const QDir root(dir_.path());
        for (const char* sub : {"Data", "Import", "Export", "Help", "components", "home", "run"})
            root.mkpath(QString::fromLatin1(sub));
        QFile::setPermissions(dir_.path() + "/run", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QFile::copy(QStringLiteral(TALLYROLL_EXECUTABLE), executable());
        TestProgram::buildDatabase(dir_.path() + "/Data/TKMLEA.mdb", TestProgram::Data::Demo);
        for (const QString& lib : QDir(TALLYROLL_COMPONENTS_DIR).entryList({"lib*.so"}, QDir::Files))
            QFile::copy(QStringLiteral(TALLYROLL_COMPONENTS_DIR) + "/" + lib, dir_.path() + "/components/" + lib);
    }

    QString executable() const { return dir_.path() + "/tallyroll"; }

    void start(QProcess& p) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("HOME", dir_.path() + "/home");
        env.insert("XDG_CONFIG_HOME", dir_.path() + "/home/.config");
        env.insert("XDG_RUNTIME_DIR", dir_.path() + "/run");
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(dir_.path());
        p.start(executable(), {});
    }

    // The first copy holds the guard once its socket is there.
    bool guardTaken(int timeoutMs) const
    {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < timeoutMs) {
            if (!QDir(dir_.path() + "/run").entryList(QDir::System | QDir::Files | QDir::NoDotAndDotDot).isEmpty())
                return true;
            QThread::msleep(50);
        }
        return false;
    }

private:
    QTemporaryDir dir_;
};

TEST(SecondStart, TheSecondCopyEndsWithExitCodeZeroAndTheFirstRunsOn)
{
    ProgramFolderWithExecutable folder;
    QProcess first;
    folder.start(first);
    ASSERT_TRUE(first.waitForStarted(10000));
    ASSERT_TRUE(folder.guardTaken(20000)) << first.readAllStandardError().toStdString();

    QProcess second;
    folder.start(second);
    ASSERT_TRUE(second.waitForFinished(20000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(first.state(), QProcess::Running);

    first.kill();
    first.waitForFinished(5000);
}

} // namespace
