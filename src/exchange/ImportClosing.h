#pragma once

class Database;
class ImportScope;
class ImportSource;
class clsGlobalParam;

// The steps after the last form group of an import, in one transaction:
// questionnaire answers, the county funding model and the contacts in the
// user's scope taken over.
class ImportClosing {
public:
    static void run(Database& db, const ImportSource& source, const ImportScope& scope, const clsGlobalParam& global,
                    const clsGlobalParam& window);

    // The contact rows that a user group takes from a file.
    static bool takesContact(const ImportScope& scope, int group, const clsGlobalParam& window, int county,
                             int district, int school);
};
