/*
 * Answers the ROC/P screens' questions about LEA types, names, attendance prerequisites, notices
 * and help, several of them by a case on UserGroup, where 3 is a district and 2 a county office.
 * Adding a row takes two steps: a choose function returns the keys, and a name function then fills
 * further columns from the ids and fiscal year already in the row. The small high school's id
 * comes back from the dialog through the shared NewRecShared object.
 */
#include "screens/rocp/RocpRules.h"

#include "app/clsGlobalParam.h"
#include "data/Database.h"
#include "data/Recordset.h"
#include "editcheck/NewRecShared.h"
#include "framework/CheckPrerequisite.h"
#include "framework/LeaKey.h"
#include "framework/LeaNames.h"
#include "screens/common/ResidenceRows.h"

namespace RocpRules {

namespace {

int intOf(const Recordset& rows, const char* column)
{
    return rows.value(QString::fromLatin1(column)).toInt();
}

// An empty name leaves the column as it stands instead of writing blank text over it.
void setName(Recordset& rows, const char* column, const QString& name)
{
    if (!name.isEmpty())
        rows.setValue(QString::fromLatin1(column), name);
}

// The ROC/P's and the district's names of a new row.
void nameIds(Recordset& rows, Database& db, int year)
{
    setName(rows, "ROPNAME", LeaNames::district(db, year, rocpTypes(), intOf(rows, "ROP")));
    setName(rows, "ROPDISTNAME", LeaNames::district(db, year, districtTypes(), intOf(rows, "ROP_DISTRICT")));
}

} // namespace

const QList<int>& rocpTypes()
{
    static const QList<int> types{6};
    return types;
}

const QList<int>& districtTypes()
{
    static const QList<int> types{3, 2};
    return types;
}

// The query does not filter by county, so several rows can match; ordering by rowid makes the pick
// repeatable.
int getROCPType(Database& db, int rocp, int year)
{
    return db
        .scalar(QStringLiteral("SELECT ROCP_TYPE FROM TKM_LEAS WHERE LEA_TYPE = 6 AND SCHOOL_DISTRICT_ID = ? AND "
                               "FISCAL_YEAR = ? AND SCHOOL_ID = 0 ORDER BY rowid LIMIT 1"),
                {rocp, year})
        .toInt();
}

// Every group other than 3 is held to form 26, not just group 2.
QString attendanceRefusal(const clsGlobalParam& screen, Database& db)
{
    const bool district = screen.UserGroup == 3;
    const LeaKey attendance = LeaKey::of(screen).atDistrict().forForm(district ? 21 : 26);
    return CheckPrerequisite::refusal(db, attendance,
                                      district ? QStringLiteral("Attendance School District")
                                               : QStringLiteral("Attendance COE"));
}

QVariantMap checkParameters(const clsGlobalParam& screen)
{
    return {{QStringLiteral("UserGroup"),
             screen.UserGroup == 3 ? QStringLiteral("School District") : QStringLiteral("County")}};
}

// Groups other than 2 and 3 get empty text, whereas checkParameters calls any group but 3 a
// county.
QString openingNotice(const clsGlobalParam& global)
{
    const QString form = global.UserGroup == 3 ? QStringLiteral("Attendance School District")
                         : global.UserGroup == 2 ? QStringLiteral("Attendance COE")
                                                 : QString();
    if (form.isEmpty())
        return {};
    return QStringLiteral("If you change the %1 data, \nyou must revalidate Small High School ROC/P ADA/Service "
                          "Allocation")
        .arg(form);
}

int helpTopic(const clsGlobalParam& global)
{
    return global.UserGroup == 2 ? 152 : global.UserGroup == 3 ? 67 : 0;
}

QVariantList chooseSchool(const clsGlobalParam& screen)
{
    // The id is zeroed before the dialog opens, so one left from an earlier addition cannot pass
    // for this choice.
    NewRecShared& shared = newRecShared();
    shared.NewRecSchoolId = 0;
    QVariantList keys = ResidenceRows::choose(QStringLiteral("RocpSchool"), screen);
    if (keys.isEmpty() || shared.NewRecSchoolId <= 0)
        return {};
    return keys << shared.NewRecSchoolId;
}

QVariantList chooseDistrict(const clsGlobalParam& screen)
{
    return ResidenceRows::choose(QStringLiteral("RocpDistrict"), screen);
}

void nameSchoolRow(Recordset& rows, Database& db)
{
    const int year = intOf(rows, "FISCAL_YEAR");
    // The type is written even when the lookup gives 0, unlike the names.
    rows.setValue(QStringLiteral("ROCPTYPE"), getROCPType(db, intOf(rows, "ROP"), year));
    nameIds(rows, db, year);
    setName(rows, "HIGHSCHOOL", LeaNames::school(db, year, intOf(rows, "SCHOOL_ID")));
}

void nameDistrictRow(Recordset& rows, Database& db)
{
    nameIds(rows, db, intOf(rows, "FISCAL_YEAR"));
}

} // namespace RocpRules
