#pragma once

#include "app/clsGlobalParam.h"
#include "data/Database.h"
#include "exchange/CertifiedImport.h"
#include "framework/LeaRows.h"
#include "support/TestProgram.h"

#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

using Values = std::vector<std::pair<QString, QVariant>>;


// A working database of the demo county, logged on as a district user of
// Fennick Elementary (41/68841) for P-2 2003, and an export file built from
// the schema beside it, which tests fill with the rows a file would carry.
class ImportFixture {
public:
    ImportFixture();

    Database& working() { return program.db(); }
    Database& file() { return *file_; }
    QString filePath() const { return dir_.path() + "/TallyrollV3_18_2_41_68841_Jan_15_2004_14_05_09"; }

    // Logs on as another user; the LEA in work is the user's own.
    void logOn(int group, int county, int district, int school);

    // A status row of the file (or of the working database), with more columns as given.
    static void putStatus(Database& db, int county, int district, int school, int form, const Values& more = {});
    // An export information row of the file.
    void putInfo(const QString& group, int county, int district, int school);
    // A district attendance row with one value.
    static void putAttSd(Database& db, int county, int district, int school, double kinder);
    // Creates a table of the test's own in both databases (an entry table a later screen adds).
    void createInBoth(const QString& createSql);

    // Runs the import; the overwrite question takes the answers in order
    // (Yes when none is left) and is recorded.
    CertifiedImport::Outcome runImport(std::deque<int> answers = {});

    // A text of every row of the table, in key order, for before/after comparisons.
    static QString dump(Database& db, const QString& table);
    QString dumpWorking(const QStringList& tables);

    TestProgram program;
    clsGlobalParam window;
    QStringList questions;
    bool priorYearCorrected = false;
    QDateTime runTime{QDate(2004, 1, 20), QTime(9, 30, 0)};

private:
    QTemporaryDir dir_;
    std::unique_ptr<Database> file_;
};
