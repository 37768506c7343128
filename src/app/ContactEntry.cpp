/*
 * Checks the fields of a contact, writes them to CONTACTS and reads the district and school pick
 * lists from TKM_LEAS. validate changes nothing and stops at the first failing check. save repeats
 * none of those checks and looks only for a name already in use, so validate has to pass first.
 * Both branch on the window mode given to the constructor.
 */
#include "app/ContactEntry.h"

#include "app/ContactsTable.h"
#include "app/ValueRoutines.h"
#include "app/clsGlobalParam.h"
#include "data/clsDataAccess.h"

#include <algorithm>

namespace {
// A number is complete with its ten digits; the mask's brackets, hyphen and
// extension mark do not count.
int digitCount(const QString& s)
{
    return int(std::count_if(s.cbegin(), s.cend(), [](QChar c) { return c.isDigit(); }));
}
}

// The order of the checks decides which message the user meets first. County, district and school
// are asked only of a new user; in the other modes they may be empty.
std::optional<ContactEntry::Failure> ContactEntry::validate(const Fields& f) const
{
    using Icon = Prompter::Icon;
    const QString name = f.name.trimmed();
    const bool newUser = mode_ == QLatin1String("New User");
    if (name.isEmpty())
        return Failure{"Contact Name cannot be blank", Icon::Information, {}};
    // front() needs a text that is not empty, which the check above ensures. The name is already
    // trimmed, so " 7 Oaks" fails here too.
    if (name.front().isDigit())
        return Failure{"The first letter in the Contact Name field must be a character", Icon::Critical, "txtContact"};
    if (f.group.isEmpty())
        return Failure{"User Group cannot be blank ", Icon::Information, "cboUserGroup"};
    if (newUser && f.county.isEmpty())
        return Failure{"County name cannot be blank ", Icon::Information, "cboCounty"};
    if (newUser && f.district.isEmpty())
        return Failure{"District name cannot be blank ", Icon::Information, "cboSDistId"};
    if (newUser && f.group == QLatin1String("Charter School") && f.school.isEmpty())
        return Failure{"School name cannot be blank ", Icon::Information, "cboSchool"};
    if (f.phone.trimmed().isEmpty())
        return Failure{"Phone field cannot be blank ", Icon::Information, "txtPhone"};
    if (digitCount(f.phone) < 10)
        return Failure{"Incomplete phone number", Icon::Information, {}};
    // The FAX number is optional: a blank one passes, anything else needs ten digits.
    if (!f.fax.trimmed().isEmpty() && digitCount(f.fax) < 10)
        return Failure{"Incomplete FAX number", Icon::Information, {}};
    if (!CharacterAsciiKeyCheck(name))
        return Failure{"Invalid data entry", Icon::Information, {}};
    return std::nullopt;
}

ContactEntry::SaveResult ContactEntry::save(const Fields& f, const QString& loadedName, clsGlobalParam& gp)
{
    ContactsTable contacts(db_);
    const QString name = f.name.trimmed();
    Recordset same = contacts.byName(name);
    if (mode_ == QLatin1String("Edit")) {
        // The user's own row is among the matches while the name is unchanged, so a match counts
        // only when the name differs from the loaded one. With "Ann Lee" loaded, "ANN LEE" is
        // saved, but "Bob Ray" is a duplicate if a row has it.
        if (!same.IsEOF() && name.compare(loadedName.trimmed(), Qt::CaseInsensitive) != 0)
            return SaveResult::Duplicate;
        if (!contacts.byId(gp.logonUserid))
            return SaveResult::NoRow;
        // loadedName is passed as it was read, untrimmed, because updateUser finds the
        // EXPORT_FILE_INFO rows by that text. Username changes only afterwards, so an exception
        // here leaves the old one.
        contacts.updateUser(gp.logonUserid, loadedName, name, f.phone, f.fax, f.email);
        gp.Username = name;
        return SaveResult::Saved;
    }
    if (!same.IsEOF() && same.value("CONTACT").toString().trimmed().compare(name, Qt::CaseInsensitive) == 0)
        return SaveResult::Duplicate;
    Contact c;
    c.CONTACT = name;
    c.USER_GROUP = ContactsTable::groupCode(f.group);
    // A bound value that is null, as when nothing is chosen, becomes 0.
    c.COUNTY_ID = f.countyId.toInt();
    c.SCHOOL_DISTRICT_ID = f.districtId.toInt();
    // The school is kept only for a charter school; a choice left over from another group is
    // stored as 0.
    c.SCHOOL_ID = !f.school.isEmpty() && f.group == QLatin1String("Charter School") ? f.schoolId.toInt() : 0;
    c.PHONE = f.phone;
    c.FAX = f.fax;
    c.EMAIL = f.email;
    contacts.insert(c);
    return SaveResult::Saved;
}

Recordset ContactEntry::districts(const QVariant& countyId, const QString& group, int year)
{
    // The condition stays empty for other groups, which then get every open district of the
    // county. It holds fixed text and no placeholder, so the two bound values keep their order.
    QString condition;
    if (group == QLatin1String("Charter School"))
        condition = QStringLiteral(" AND LEA_TYPE IN (2, 3, 4)");
    else if (group == QLatin1String("School District"))
        condition = QStringLiteral(" AND LEA_TYPE = 3 AND (CHARTER_TYPE = 0 OR CHARTER_TYPE IS NULL)");
    return clsDataAccess::read(
        db_,
        QStringLiteral("SELECT DISTINCT SCHOOL_DISTRICT_ID AS DISTRICT_ID, SCHOOL_DISTRICT_NAME AS DISTRICT, COUNTY_ID "
                       "FROM TKM_LEAS WHERE STAT_TYPE = 'OPEN' AND COUNTY_ID = ? AND FISCAL_YEAR = ?")
            + condition + QStringLiteral(" ORDER BY SCHOOL_DISTRICT_NAME"),
        {countyId.toInt(), year});
}

Recordset ContactEntry::schools(const QVariant& districtId, int year)
{
    return clsDataAccess::read(
        db_,
        QStringLiteral("SELECT DISTINCT SCHOOL_ID, SCHOOL_NAME AS SCHOOL, SCHOOL_DISTRICT_ID, CS_BA_CHARTER_FILL_BY_DIST "
                       "FROM TKM_LEAS WHERE STAT_TYPE = 'OPEN' AND SCHOOL_DISTRICT_ID = ? "
                       "AND CS_BA_CHARTER_FILL_BY_DIST = 0 AND FISCAL_YEAR = ? AND LEA_TYPE = 4 AND CHARTER_ID = 'Y' "
                       "ORDER BY SCHOOL_NAME"),
        {districtId.toInt(), year});
}
