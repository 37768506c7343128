#pragma once

class SingleInstanceGuard;

// The start-up checks, in order: single instance, folders, database file,
// base path and settings, shared connection, components of periods 1 to 3.
class StartUp {
public:
    enum class Outcome { Ready, AlreadyRunning, FoldersMissing, DatabaseMissing, ComponentsMissing };

    explicit StartUp(SingleInstanceGuard& guard) : guard_(guard) {}
    // Runs the checks; Ready means the logon window may open. Every other
    // outcome has told the user what it needs to (AlreadyRunning tells nothing).
    Outcome run();

private:
    bool foldersPresent();
    bool databasePresent();
    void storeBasePath();
    void openSharedConnection();
    bool componentsPresent();

    SingleInstanceGuard& guard_;
};
