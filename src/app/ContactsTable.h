#pragma once

#include "data/Recordset.h"

#include <QString>
#include <optional>

class Database;

// A row of CONTACTS as the program writes it.
struct Contact {
    int id = 0;
    QString CONTACT;
    int USER_GROUP = 0;
    int COUNTY_ID = 0;
    int SCHOOL_DISTRICT_ID = 0;
    int SCHOOL_ID = 0;
    QString PHONE;
    QString FAX;
    QString EMAIL;
};

// The system's users: one contact row per person, picked at logon.
class ContactsTable {
public:
    explicit ContactsTable(Database& db) : db_(db) {}

    // Contacts of groups 3 and 4 whose county is in the LEA list, with the
    // county's name as COUNTY, without duplicates, ordered by CONTACT. A row
    // holds what the list shows and what tells its rows apart (COUNTY,
    // COUNTY_ID, id, CONTACT); logonContact reads the rest of the chosen one.
    Recordset logonList();
    // The contact of a logon list row with every field the logon copies:
    // COUNTY (the row's), COUNTY_ID, id, CONTACT, SCHOOL_DISTRICT_ID, PHONE,
    // FAX, EMAIL, SCHOOL_ID and USER_GROUP. Throws DbError when the contact
    // is no longer in CONTACTS.
    Recordset logonContact(const Recordset& listRow);
    // The row with the id, null texts read as empty text.
    std::optional<Contact> byId(int id);
    // The rows whose name, without blanks at its ends, equals the name trimmed (case ignored).
    Recordset byName(const QString& name);
    // Adds a row with every text trimmed and FISCAL_YEAR 2003; returns its id.
    int insert(const Contact& c);
    // Renames the user and sets phone, fax and e-mail; EXPORT_FILE_INFO rows
    // that carried the old name get the new one in the same transaction.
    void updateUser(int id, const QString& oldName, const QString& name, const QString& phone,
                    const QString& fax, const QString& email);

    // "County Office" 2, "School District" 3, "Charter School" 4, "SELPA" 5, "County Auditor" 7.
    static QString groupText(int code);
    static int groupCode(const QString& text); // 0 when the text names no group

private:
    Database& db_;
};
