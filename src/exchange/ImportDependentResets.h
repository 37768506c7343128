#pragma once

#include "exchange/ExportInfoRow.h"

#include <memory>

class Database;
class Statement;

// The edit-check resets of the forms whose figures depend on an imported form
// group, for one import run: each reset statement is prepared once.
class ImportDependentResets {
public:
    explicit ImportDependentResets(Database& db);
    ~ImportDependentResets();

    // Clears the edit-check date of every status row with records of the
    // forms that depend on the imported form group; runs in the group's own
    // transaction.
    void after(const ExportInfoRow& imported);

private:
    Database& db_;
    std::unique_ptr<Statement> bySchool_;
    std::unique_ptr<Statement> byDistrict_;
};
