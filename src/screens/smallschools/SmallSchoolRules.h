#pragma once

#include <QString>
#include <QStringList>

class Database;
class clsGlobalParam;
struct LeaKey;

// The rules of the necessary small school screens (forms 111 elementary, 112
// high school, 110 continuation high school) that their table cannot hold.
namespace SmallSchoolRules {

// The staff count and ADA warnings of a save, count first; the save goes on.
QStringList warnings(int formNo, double count, double ada);

// Why the approval date refuses the save, or empty text. A good masked date
// goes back into the text zero-padded, without prompt characters.
QString dateRefusal(QString& maskedText, int reportYear);

// Why Check/Save runs no edit check, or empty text: the district attendance
// form (21) has no rows or has not passed its edit check since its last
// change; on forms 111 and 112 a district flagged for it has an elementary
// plus high-school ADA not above 0 or not below 2501.
QString checkRefusal(const clsGlobalParam& screen, Database& db);

// The district attendance form's elementary and high-school ADA totals; an
// empty column counts as 0, no row gives 0.
double elementaryAda(Database& db, const LeaKey& district);
double highSchoolAda(Database& db, const LeaKey& district);

} // namespace SmallSchoolRules
