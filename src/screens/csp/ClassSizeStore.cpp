/*
 * Reads and writes the class rows and the totals row of BRL_SD_CSP_NEW for the LEA in the global
 * parameters. Writes go through ClassSizeChange::run as one callback per operation, and a helper
 * throws if a statement does not touch exactly one row. The grade code tells kinds of rows apart,
 * so class rows, totals and school rows share one table. Values are bound by position, which ties
 * the SQL texts to the order in which the value lists are built.
 */
#include "screens/csp/ClassSizeStore.h"

#include "app/clsGlobalParam.h"
#include "data/Database.h"
#include "data/DbError.h"
#include "data/Recordset.h"
#include "data/clsDataAccess.h"
#include "framework/CertKeys.h"
#include "framework/LeaKey.h"
#include "screens/csp/ClassSizeChange.h"

namespace {

const QString kTable = QStringLiteral("BRL_SD_CSP_NEW");
// The four placeholders must stay in the order that sizeKey lists its values.
const QString kSizeKey = QStringLiteral(" AND GRADE = ? AND FULL_PERIOD = ? AND AVG_CLASS_ENROLL_SIZE = ?"
                                        " AND FRACTION_IN_SESSION = ?");
// The totals row is found by fixed values, so it adds nothing to the bound list.
const QString kTotalsRow = QStringLiteral(" AND GRADE = 'F' AND FULL_PERIOD = 0");
const QString kInsert = QStringLiteral(
    "INSERT INTO BRL_SD_CSP_NEW (COUNTY_ID, SCHOOL_DISTRICT_ID, FISCAL_YEAR, PERIOD_ID, SCHOOL_ID, GRADE,"
    " FULL_PERIOD, AVG_CLASS_ENROLL_SIZE, NO_CLASSES_SIZE, FRACTION_IN_SESSION) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
// The SET columns stand in the same order as in the insert, so one list of ten values serves both.
// The text stops after WHERE, and the caller must add the condition.
const QString kUpdate = QStringLiteral(
    "UPDATE BRL_SD_CSP_NEW SET COUNTY_ID = ?, SCHOOL_DISTRICT_ID = ?, FISCAL_YEAR = ?, PERIOD_ID = ?, SCHOOL_ID = ?,"
    " GRADE = ?, FULL_PERIOD = ?, AVG_CLASS_ENROLL_SIZE = ?, NO_CLASSES_SIZE = ?, FRACTION_IN_SESSION = ? WHERE ");

QVariantList sizeKey(QChar grade, int fullPeriod, int average, double fraction)
{
    return {QString(grade), fullPeriod, average, fraction};
}

} // namespace

std::vector<ClassRow> ClassSizeStore::rows(QChar grade, int fullPeriod)
{
    // The sort order closes the statement, so it has to come after the conditions.
    Recordset rs = clsDataAccess::read(db_,
                                       "SELECT * FROM BRL_SD_CSP_NEW WHERE " + LeaKey::rowClause() +
                                           " AND GRADE = ? AND FULL_PERIOD = ?" + CertKeys::GetSortOrder(param_, kTable),
                                       LeaKey::of(param_).rowValues() << QString(grade) << fullPeriod);
    std::vector<ClassRow> out;
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
        out.push_back({rs.value("AVG_CLASS_ENROLL_SIZE").toInt(), rs.value("NO_CLASSES_SIZE").toInt(),
                       rs.value("FRACTION_IN_SESSION").toDouble()});
    return out;
}

void ClassSizeStore::write(const QString& sql, const QVariantList& values)
{
    // No row touched means the row to change is gone, and more than one means the key was not
    // unique; both throw out of the running change.
    if (db_.execute(sql, values) != 1)
        throw DbError(QStringLiteral("The class size row was not found; it may have been changed elsewhere."));
}

void ClassSizeStore::saveClassRow(QChar grade, int fullPeriod, const std::optional<ClassRow>& replaced,
                                  const ClassRow& entry)
{
    const LeaKey key = LeaKey::of(param_);
    // The five LEA values fill the first five columns, and the other five follow in column order.
    const QVariantList values = key.rowValues() << QString(grade) << fullPeriod << entry.average << entry.classes
                                                << entry.fraction;
    ClassSizeChange::run(db_, param_, ClassSizeChange::Kind::Save, [&] {
        // Without a replaced row this is a new one and is inserted.
        if (!replaced)
            write(kInsert, values);
        else
            write(kUpdate + LeaKey::rowClause() + kSizeKey,
                  values + key.rowValues() + sizeKey(grade, fullPeriod, replaced->average, replaced->fraction));
    });
}

void ClassSizeStore::deleteClassRow(QChar grade, int fullPeriod, const ClassRow& row, bool withExcludedSchools)
{
    // The number of classes is not part of the key, so a differing count does not stop the delete.
    remove(kSizeKey, sizeKey(grade, fullPeriod, row.average, row.fraction), withExcludedSchools);
}

// Shared by the class and totals deletes. The condition must start with a space, and its
// placeholders must match the values, which are bound after the LEA key.
void ClassSizeStore::remove(const QString& condition, const QVariantList& values, bool withExcludedSchools)
{
    const LeaKey key = LeaKey::of(param_);
    ClassSizeChange::run(db_, param_, ClassSizeChange::Kind::Delete, [&] {
        // The school rows are deleted district-wide and through a plain execute, since having none
        // of them is no error. The row itself must exist, or write throws.
        if (withExcludedSchools)
            db_.execute("DELETE FROM BRL_SD_CSP_NEW WHERE " + LeaKey::districtClause() + " AND GRADE = 'S'",
                        key.districtValues());
        write("DELETE FROM BRL_SD_CSP_NEW WHERE " + LeaKey::rowClause() + condition, key.rowValues() + values);
    });
}

std::optional<ClassSizeStore::Totals> ClassSizeStore::totals()
{
    Recordset rs = clsDataAccess::read(db_,
                                       "SELECT * FROM BRL_SD_CSP_NEW WHERE " + LeaKey::rowClause() +
                                           kTotalsRow + CertKeys::GetSortOrder(param_, kTable),
                                       LeaKey::of(param_).rowValues());
    // An empty result tells a caller that no totals are stored, as distinct from totals of zero.
    if (rs.RecordCount() == 0)
        return std::nullopt;
    rs.MoveFirst();
    // The totals row reuses the class columns: the size column holds the pupils and the fraction
    // column the teachers.
    return Totals{rs.value("AVG_CLASS_ENROLL_SIZE").toInt(), rs.value("FRACTION_IN_SESSION").toDouble()};
}

void ClassSizeStore::saveTotals(const Totals& totals)
{
    const LeaKey key = LeaKey::of(param_);
    // The second 0 fills the number of classes, which the totals do not use.
    const QVariantList values = key.rowValues() << QStringLiteral("F") << 0 << totals.pupils << 0 << totals.teachers;
    ClassSizeChange::run(db_, param_, ClassSizeChange::Kind::Save, [&] {
        // The update is tried first and its count decides: 0 means there is no totals row yet, so
        // one is inserted. Saving therefore works the first time and again later.
        const int updated = db_.execute(kUpdate + LeaKey::rowClause() + kTotalsRow, values + key.rowValues());
        if (updated == 0)
            write(kInsert, values);
    });
}

void ClassSizeStore::deleteTotals(bool withExcludedSchools)
{
    remove(kTotalsRow, {}, withExcludedSchools);
}

// True when exactly one K, O or F row is left for the LEA while the district still has school
// rows. Deleting that row would leave the school rows without a class or totals row beside them.
bool ClassSizeStore::isLastClassRow()
{
    if (param_.SmallDistrict)
        return false;
    const LeaKey key = LeaKey::of(param_);
    // The totals row counts too, so one K row and one F row give 2, and the answer is no.
    const int classRows = db_.scalar("SELECT COUNT(*) FROM BRL_SD_CSP_NEW WHERE " + LeaKey::rowClause() +
                                         " AND GRADE IN ('K', 'O', 'F')",
                                     key.rowValues())
                              .toInt();
    if (classRows != 1)
        return false;
    return db_.scalar("SELECT COUNT(*) FROM BRL_SD_CSP_NEW WHERE " + LeaKey::districtClause() + " AND GRADE = 'S'",
                      key.districtValues())
               .toInt() > 0;
}

int ClassSizeStore::schoolRowCount()
{
    // The count has no grade condition, so it takes in the totals row as well as class rows under
    // this key.
    return db_.scalar("SELECT COUNT(*) FROM BRL_SD_CSP_NEW WHERE " + LeaKey::rowClause(),
                      LeaKey::of(param_).rowValues())
        .toInt();
}

int ClassSizeStore::districtRowCount()
{
    // The district condition replaces the row key here, so this count can differ from the one for
    // the single LEA key.
    return db_.scalar("SELECT COUNT(*) FROM BRL_SD_CSP_NEW WHERE " + LeaKey::districtClause(),
                      LeaKey::of(param_).districtValues())
        .toInt();
}
