#pragma once

#include <QList>
#include <QString>
#include <QVariant>

class Database;
class Recordset;
class clsGlobalParam;

// The rules of the ROC/P screens that their tables cannot hold: the small
// high school screen (form 95, RocpSchool) and the ROC/P district screen
// (RocpDistrict).
namespace RocpRules {

// The LEA types that carry a ROC/P's id, and a served district's.
const QList<int>& rocpTypes();
const QList<int>& districtTypes();

// ROCP_TYPE of the ROC/P's row at school 0 in the year, whatever its county; 0 when none.
int getROCPType(Database& db, int rocp, int year);

// Why Check/Save runs no edit check, or empty text: the LEA's attendance form
// (21 "Attendance School District" for a district, 26 "Attendance COE" for a
// county office, at school 0) has no records or has not passed its own.
QString attendanceRefusal(const clsGlobalParam& screen, Database& db);
// The edit check's "UserGroup": "School District" or "County".
QVariantMap checkParameters(const clsGlobalParam& screen);
// The revalidation notice of the working group's attendance form.
QString openingNotice(const clsGlobalParam& global);
// Help 152 for a county office, 67 for a district, none for any other group.
int helpTopic(const clsGlobalParam& global);

// The add-record dialog: the ROC/P, district and small high school; or the
// ROC/P and district (form 94). Empty when the user chose none.
QVariantList chooseSchool(const clsGlobalParam& screen);
QVariantList chooseDistrict(const clsGlobalParam& screen);

// A new row's ROC/P type and the names of its ids in its fiscal year.
void nameSchoolRow(Recordset& rows, Database& db);
void nameDistrictRow(Recordset& rows, Database& db);

} // namespace RocpRules
