#pragma once

#include "platform/ScriptedPrompter.h"

#include <QString>
#include <QTemporaryDir>
#include <memory>

class Database;

// A program folder in a temporary directory: Data/TKMLEA.mdb built from the
// schema (and the demo data when asked), Import, Export, Help and components,
// a settings file of its own, the scripted prompter, and the shared connection
// opened on the database. Everything is undone when it goes out of scope.
class TestProgram {
public:
    enum class Data { SchemaOnly, Demo };
    explicit TestProgram(Data data = Data::Demo);
    ~TestProgram();

    QString folder() const { return dir_.path(); }
    QString databaseFile() const;
    ScriptedPrompter& prompts() { return *prompter_; }
    Database& db();

    // Builds a database file from the schema (and demo data) at the path.
    static void buildDatabase(const QString& path, Data data);
    static QString sourceFile(const QString& relative);

private:
    QTemporaryDir dir_;
    ScriptedPrompter* prompter_ = nullptr;
    std::unique_ptr<class Prompter> previousPrompter_;
};
