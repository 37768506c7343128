#pragma once

#include <QObject>
#include <QString>

class QLocalServer;
class QWidget;

// Makes sure one copy of the program runs at a time for each user. The first
// copy listens on a local socket named from the title and version in the
// user's runtime folder; a later copy that reaches
// it asks it to bring its window titled with the program title to the front.
class SingleInstanceGuard : public QObject {
    Q_OBJECT
public:
    explicit SingleInstanceGuard(QObject* parent = nullptr);
    ~SingleInstanceGuard() override;

    // "Tallyroll-3.1.8_APPLICATION_MUTEX"
    static QString mutexName();
    // The guard's socket: mutexName() in the user's own runtime folder, so that
    // each user on the machine has a guard of their own.
    static QString socketPath();

    // Takes the guard under the name: true when this copy is the first holder,
    // false when another copy holds it (that copy has been asked to come forward).
    bool WeAreAlone(const QString& name);
    // True when another copy holds the program's guard.
    bool IsAppInstance() { return !WeAreAlone(socketPath()); }
    // Releases the guard.
    void EndApp();
    bool holds() const { return server_ != nullptr; }

    // The first visible top-level window whose title (first 127 characters)
    // matches the pattern ("*", "?", "#", "[list]"), or null.
    static QWidget* FindWindowWild(const QString& pattern, bool caseSensitive);
    // Brings the window titled with the program title to the front; false when there is none.
    static bool SetFocusToApplication();

signals:
    // A later copy asked this one to come forward; window is the one raised, or null.
    void broughtForward(QWidget* window);

private:
    void onNewConnection();
    QLocalServer* server_ = nullptr;
};

// The program's guard, held from start-up until EndApp.
SingleInstanceGuard& programGuard();
// Releases the program's guard.
void EndApp();
