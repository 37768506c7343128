#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The program's windows in a process of their own: a database error under a
// main-window action and an error escaping an event handler each end in the
// error box, and the process lives on.
TEST(FaultProcess, DatabaseErrorsUnderTheMainWindowLeaveTheProgramRunning)
{
    QTemporaryDir home;
    QProcess probe;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("HOME", home.path());
    env.insert("XDG_CONFIG_HOME", home.path() + "/.config");
    probe.setProcessEnvironment(env);
    probe.start(QStringLiteral(TALLYROLL_FAULT_PROBE), {});
    ASSERT_TRUE(probe.waitForFinished(120000));
    const QString out = QString::fromUtf8(probe.readAllStandardOutput());
    const QString err = QString::fromUtf8(probe.readAllStandardError());
    ASSERT_EQ(probe.exitStatus(), QProcess::NormalExit) << err.toStdString();
    EXPECT_EQ(probe.exitCode(), 0) << out.toStdString() << err.toStdString();

    const QStringList lines = out.split('\n', Qt::SkipEmptyParts);
    const QStringList expected = {
        "Procedure: cmdSelection_Click", "database is locked", "window enabled: yes", "selection kept: yes",
        "Procedure: Main", "disk I/O error", "selection stored: yes", "still running"};
    qsizetype at = 0;
    for (const QString& part : expected) {
        while (at < lines.size() && !lines[at].contains(part))
            ++at;
        ASSERT_LT(at, lines.size()) << "missing in order: " << part.toStdString() << "\n" << out.toStdString();
    }
}

} // namespace
