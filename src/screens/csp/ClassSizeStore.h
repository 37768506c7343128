#pragma once

#include "screens/csp/ClassSizeRules.h"

#include <QChar>
#include <optional>
#include <vector>

class Database;
class clsGlobalParam;

// The class rows of BRL_SD_CSP_NEW for the district, year and period of the
// window's copy: 'K' kindergarten and 'O' grades 1-3 class sizes by period
// length (FULL_PERIOD 0 full, 1 less than full), and the one 'F' row of the
// grades 4-8 totals (pupils in the size column, teachers in the fraction
// column). Rows are read in key order; each change is written by its own
// statement and followed at once by the form's keys and status row
// (ClassSizeChange). Failures throw DbError and leave the table as it was.
class ClassSizeStore {
public:
    ClassSizeStore(Database& db, clsGlobalParam& param) : db_(db), param_(param) {}

    std::vector<ClassRow> rows(QChar grade, int fullPeriod);
    // Adds the entry, or writes it over the row replaced (found by its key).
    void saveClassRow(QChar grade, int fullPeriod, const std::optional<ClassRow>& replaced, const ClassRow& entry);
    // Deletes the row; with the excluded schools also every 'S' row of the district.
    void deleteClassRow(QChar grade, int fullPeriod, const ClassRow& row, bool withExcludedSchools);

    struct Totals {
        int pupils = 0;
        double teachers = 0.0;
    };
    std::optional<Totals> totals();
    void saveTotals(const Totals& totals);
    void deleteTotals(bool withExcludedSchools);

    // Whether the row to delete is the district's last class row while
    // excluded schools exist (never for a small district).
    bool isLastClassRow();
    // The class rows of school 0 (what can print).
    int schoolRowCount();
    // Every row of the district, excluded schools included.
    int districtRowCount();

private:
    void write(const QString& sql, const QVariantList& values);
    // Deletes the one row of the condition (after the row clause), with the
    // excluded schools when asked.
    void remove(const QString& condition, const QVariantList& values, bool withExcludedSchools);

    Database& db_;
    clsGlobalParam& param_;
};
