/*
 * Checks that the program survives database errors raised inside event handlers. After logging on,
 * it clicks a selection button while a second connection holds an exclusive lock, then posts an
 * event whose handler throws, and finally repeats the click without the lock. The steps run from
 * timers inside the event loop, and the results go to stdout as lines that a caller can compare.
 */
#include "app/DataCombo.h"
#include "app/ProgramApplication.h"
#include "app/frmLogon.h"
#include "data/Database.h"
#include "data/DbError.h"
#include "mainwindow/ProgramWiring.h"
#include "support/TestProgram.h"

#include <QMainWindow>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <sqlite3.h>

// The program's application object and windows on a demo database: a user logs
// on, another program locks the database under Select All, and an event
// handler without a guard of its own fails. Every message the user meets goes
// to stdout; the last line says the program still runs.
namespace {
// Line breaks inside a message become " | ", so one message stays on one output line.
void say(const QString& line)
{
    std::printf("%s\n", qPrintable(QString(line).replace('\n', " | ")));
    std::fflush(stdout);
}

void sayMessages(ScriptedPrompter& prompts)
{
    for (const auto& shown : prompts.shown())
        say("message: " + shown.title + ": " + shown.text);
    prompts.clear();
}

class FailingReceiver : public QObject {
public:
    bool event(QEvent* e) override
    {
        // The exception leaves an event handler, so the application object has to catch it for the
        // loop to go on.
        if (e->type() == QEvent::User)
            throw DbError(QStringLiteral("disk I/O error"));
        return QObject::event(e);
    }
};

QMainWindow* mainWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "frmMain" && w->isVisible())
            return qobject_cast<QMainWindow*>(w);
    return nullptr;
}
}

int main(int argc, char** argv)
{
    // Qt reads the platform name when the application object is built, so this must come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ProgramApplication app(argc, argv);
    TestProgram program(TestProgram::Data::Demo);
    wireProgram();
    {
        frmLogon logon;
        logon.show();
        logon.findChild<DataCombo*>("dcmUser")->setText("Priya Lindqvist");
        logon.cmdLogon_Click();
    }
    QMainWindow* window = mainWindow();
    if (!window) {
        say("no main window");
        return 2;
    }
    sayMessages(program.prompts());
    // Without a wait, the locked click fails at once. Waiting could not help, because the COMMIT
    // runs later on this same thread.
    sqlite3_busy_timeout(program.db().handle(), 0);
    Database other(program.databaseFile());
    FailingReceiver failing;
    auto selectedLeas = [&] {
        return program.db().scalar("SELECT count(*) FROM TKM_LEAS WHERE SELECTED = 'Yes'").toInt();
    };

    const int selectedBefore = selectedLeas();

    QTimer::singleShot(0, &app, [&] {
        other.executeScript("BEGIN EXCLUSIVE");
        window->findChild<QPushButton*>("cmdSelection_2")->click();
        other.executeScript("COMMIT");
        sayMessages(program.prompts());
        say(QStringLiteral("window enabled: %1").arg(window->isEnabled() ? "yes" : "no"));
        say(QStringLiteral("selection kept: %1").arg(selectedLeas() == selectedBefore ? "yes" : "no"));
        // The event is delivered after this handler returns, so its message is collected in a
        // later turn of the loop, by the inner timer.
        QCoreApplication::postEvent(&failing, new QEvent(QEvent::User));
        QTimer::singleShot(0, &app, [&] {
            sayMessages(program.prompts());
            // The lock is gone, so the same button must now store a larger selection.
            window->findChild<QPushButton*>("cmdSelection_2")->click();
            sayMessages(program.prompts());
            say(QStringLiteral("selection stored: %1").arg(selectedLeas() > selectedBefore ? "yes" : "no"));
            say(QStringLiteral("still running"));
            QCoreApplication::exit(0);
        });
    });
    return app.exec();
}
