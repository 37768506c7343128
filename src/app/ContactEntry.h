#pragma once

#include "data/Recordset.h"
#include "platform/Prompter.h"

#include <QString>
#include <QVariant>
#include <optional>

class Database;
class clsGlobalParam;

// The rules of the contact window: its checks before saving, the save of a
// new contact or of the user's own row, and the district and school lists.
class ContactEntry {
public:
    // What the window's boxes hold.
    struct Fields {
        QString name;
        QString group;    // the selected group's text, empty when none
        QString county;   // the texts the three pick lists show
        QString district;
        QString school;
        QVariant countyId; // their bound values
        QVariant districtId;
        QVariant schoolId;
        QString phone;
        QString fax;
        QString email;
    };
    // The first check that failed: its message, icon and the box to focus (empty: stays).
    struct Failure {
        QString message;
        Prompter::Icon icon = Prompter::Icon::Information;
        QString focus;
    };
    enum class SaveResult { Saved, Duplicate, NoRow };

    // mode is the window mode: "New User", "Edit" or "ImportContact".
    ContactEntry(Database& db, QString mode) : db_(db), mode_(std::move(mode)) {}

    std::optional<Failure> validate(const Fields& f) const;
    // Saves after the checks passed. "Edit": renames and updates the user's
    // own row (loadedName is the name read at opening) and sets Username of gp.
    // Otherwise adds the contact. Duplicate: the name is another contact's.
    SaveResult save(const Fields& f, const QString& loadedName, clsGlobalParam& gp);

    // Districts of a county for the group; schools of a district (charter schools).
    Recordset districts(const QVariant& countyId, const QString& group, int year);
    Recordset schools(const QVariant& districtId, int year);

    static QString duplicateMessage() { return QStringLiteral("Contact name already used. Please enter a different name."); }

private:
    Database& db_;
    QString mode_;
};
