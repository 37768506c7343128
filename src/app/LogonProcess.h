#pragma once

#include <QString>

class Database;
class Recordset;
class clsGlobalParam;

// What logon writes into the parameter object for the chosen contact: the
// identity, the LEA, the SELPA attributes, the district name and the period.
class LogonProcess {
public:
    explicit LogonProcess(Database& db) : db_(db) {}

    // Fills gp from the contact-list row the recordset stands on. Throws
    // DbError when a look-up cannot run; a look-up without rows keeps its defaults.
    void fill(clsGlobalParam& gp, const Recordset& contact);
    // The name of the district from any year's open rows, or empty text.
    QString getDistrictName(int distid);

private:
    void fillSelpa(clsGlobalParam& gp);
    Database& db_;
};
