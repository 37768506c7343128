/*
 * Reads and writes CONTACTS for the logon list and the contact window, and translates user groups
 * between code and text. logonList gives the short rows to pick from and logonContact then reads
 * the chosen contact in full. Both writers check the text lengths first and then do their
 * statements in one transaction, so a refused text leaves the tables untouched. EXPORT_FILE_INFO
 * refers to a contact by name, so a rename has to reach that table as well.
 */
#include "app/ContactsTable.h"

#include "data/Database.h"
#include "data/DbError.h"
#include "data/JetType.h"
#include "data/clsDataAccess.h"

namespace {
QString text(const Recordset& rs, const char* field)
{
    const QVariant v = rs.value(QString::fromLatin1(field));
    return v.isValid() ? v.toString() : QString();
}

// A null column reads as 0, since toInt() gives 0 for what it cannot convert.
int number(const Recordset& rs, const char* field)
{
    return rs.value(QString::fromLatin1(field)).toInt();
}

// Refuses a text longer than its column of CONTACTS holds, naming the column.
void requireFits(Database& db, std::initializer_list<std::pair<const char*, QString>> texts)
{
    // The limit comes from the column's declared type in the database itself, so it follows the
    // schema. The converted value is dropped: the call is made only for its check.
    for (const auto& [column, value] : texts) {
        const QString declared =
            db.scalar(QStringLiteral("SELECT type FROM pragma_table_info('CONTACTS') WHERE name = ?"),
                      {QString::fromLatin1(column)})
                .toString();
        coerceToJetType(value, JetType::Text, jetTextSize(declared), QString::fromLatin1(column));
    }
}
}

// Contacts join the county names first reduced to one row per county and
// name (a county under two names lists its contacts twice), not every LEA row.
// The named pairs are walked along TKM_LEAS (COUNTY_NAME, COUNTY_ID), one seek
// per pair, rather than read from every LEA row; unnamed rows come first, as
// they do in that index.
Recordset ContactsTable::logonList()
{
    // CROSS JOIN keeps the contacts as the outer loop: each looks its county up
    // in the few county rows, rather than an index over every contact being
    // built for each county.
    return clsDataAccess::read(
        db_, QStringLiteral(
                 "WITH RECURSIVE NAMED(COUNTY_NAME, COUNTY_ID) AS ("
                 " SELECT * FROM (SELECT COUNTY_NAME, COUNTY_ID FROM TKM_LEAS"
                 " WHERE COUNTY_NAME IS NOT NULL ORDER BY COUNTY_NAME, COUNTY_ID LIMIT 1)"
                 " UNION ALL SELECT T.COUNTY_NAME, T.COUNTY_ID FROM NAMED P JOIN TKM_LEAS T ON T.rowid = coalesce("
                 " (SELECT N.rowid FROM TKM_LEAS N WHERE N.COUNTY_NAME = P.COUNTY_NAME AND N.COUNTY_ID > P.COUNTY_ID"
                 " ORDER BY N.COUNTY_ID LIMIT 1),"
                 " (SELECT N.rowid FROM TKM_LEAS N WHERE N.COUNTY_NAME > P.COUNTY_NAME"
                 " ORDER BY N.COUNTY_NAME, N.COUNTY_ID LIMIT 1)))"
                 " SELECT L.COUNTY_NAME AS COUNTY, L.COUNTY_ID AS COUNTY_ID, C.id AS id, C.CONTACT AS CONTACT"
                 " FROM CONTACTS C CROSS JOIN"
                 " (SELECT DISTINCT COUNTY_NAME, COUNTY_ID FROM TKM_LEAS WHERE COUNTY_NAME IS NULL"
                 " UNION ALL SELECT * FROM NAMED) L"
                 " ON C.COUNTY_ID = L.COUNTY_ID WHERE C.USER_GROUP IN (3, 4) ORDER BY C.CONTACT"));
}

// CONTACTS holds the county's id but not its name, so the name is bound as a constant column from
// the list row. This also keeps the name the user picked when a county is listed under two. The
// name fills the first placeholder, the id the second.
Recordset ContactsTable::logonContact(const Recordset& listRow)
{
    const QVariant id = listRow.value(QStringLiteral("id"));
    Recordset rs = clsDataAccess::read(
        db_, QStringLiteral("SELECT ? AS COUNTY, COUNTY_ID, id, CONTACT, SCHOOL_DISTRICT_ID, PHONE, FAX, EMAIL, SCHOOL_ID,"
                            " USER_GROUP FROM CONTACTS WHERE id = ?"),
        {listRow.value(QStringLiteral("COUNTY")), id});
    // The list may be older than the table: a contact deleted since it was read ends here.
    if (rs.IsEOF())
        throw DbError(QStringLiteral("The contact %1 is no longer in the database.")
                          .arg(listRow.value(QStringLiteral("CONTACT")).toString()));
    return rs;
}

std::optional<Contact> ContactsTable::byId(int id)
{
    Recordset rs = clsDataAccess::read(db_, QStringLiteral("SELECT * FROM CONTACTS WHERE id = ?"), {id});
    if (rs.IsEOF())
        return std::nullopt;
    Contact c;
    c.id = number(rs, "id");
    c.CONTACT = text(rs, "CONTACT");
    c.USER_GROUP = number(rs, "USER_GROUP");
    c.COUNTY_ID = number(rs, "COUNTY_ID");
    c.SCHOOL_DISTRICT_ID = number(rs, "SCHOOL_DISTRICT_ID");
    c.SCHOOL_ID = number(rs, "SCHOOL_ID");
    c.PHONE = text(rs, "PHONE");
    c.FAX = text(rs, "FAX");
    c.EMAIL = text(rs, "EMAIL");
    return c;
}

// More than one row can come back. NOCASE in SQLite ignores case for the letters A to Z only, so
// accented letters must match exactly.
Recordset ContactsTable::byName(const QString& name)
{
    return clsDataAccess::read(db_, QStringLiteral("SELECT * FROM CONTACTS WHERE TRIM(CONTACT) = ? COLLATE NOCASE"),
                               {name.trimmed()});
}

int ContactsTable::insert(const Contact& c)
{
    // The lengths are checked on the trimmed texts, the same ones that are stored, so blanks at
    // the ends never cause a refusal.
    requireFits(db_, {{"CONTACT", c.CONTACT.trimmed()},
                      {"PHONE", c.PHONE.trimmed()},
                      {"FAX", c.FAX.trimmed()},
                      {"EMAIL", c.EMAIL.trimmed()}});
    Transaction t(db_);
    db_.execute(QStringLiteral("INSERT INTO CONTACTS (CONTACT, USER_GROUP, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                               "PHONE, FAX, EMAIL, FISCAL_YEAR) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 2003)"),
                {c.CONTACT.trimmed(), c.USER_GROUP, c.COUNTY_ID, c.SCHOOL_DISTRICT_ID, c.SCHOOL_ID, c.PHONE.trimmed(),
                 c.FAX.trimmed(), c.EMAIL.trimmed()});
    // last_insert_rowid() belongs to the connection, so it is read right after the insert, before
    // another insert on it can change the value.
    const int id = db_.scalar(QStringLiteral("SELECT last_insert_rowid()")).toInt();
    t.commit();
    return id;
}

// Only the name is trimmed; phone, fax and e-mail are checked and stored as given. The group,
// county, district and school of the row stay as they are.
void ContactsTable::updateUser(int id, const QString& oldName, const QString& name, const QString& phone,
                               const QString& fax, const QString& email)
{
    requireFits(db_, {{"CONTACT", name.trimmed()}, {"PHONE", phone}, {"FAX", fax}, {"EMAIL", email}});
    Transaction t(db_);
    // The old name has to match the stored text exactly, blanks included. Both updates share one
    // commit, so that the export rows and the contact change names together.
    db_.execute(QStringLiteral("UPDATE EXPORT_FILE_INFO SET CONTACT = ? WHERE CONTACT = ?"), {name.trimmed(), oldName});
    db_.execute(QStringLiteral("UPDATE CONTACTS SET CONTACT = ?, PHONE = ?, FAX = ?, EMAIL = ? WHERE id = ?"),
                {name.trimmed(), phone, fax, email, id});
    t.commit();
}

// A code without a case gives an empty text.
QString ContactsTable::groupText(int code)
{
    switch (code) {
    case 2: return QStringLiteral("County Office");
    case 3: return QStringLiteral("School District");
    case 4: return QStringLiteral("Charter School");
    case 5: return QStringLiteral("SELPA");
    case 7: return QStringLiteral("County Auditor");
    default: return {};
    }
}

// The search goes through groupText, so each text is written down once. A new group needs its case
// there and its code in this list. "SELPA" fails for 2, 3 and 4 and returns 5; the comparison
// heeds case, so "selpa" returns 0.
int ContactsTable::groupCode(const QString& text)
{
    for (int code : {2, 3, 4, 5, 7})
        if (groupText(code) == text)
            return code;
    return 0;
}
