/*
 * Merges the rows of an opened import file into the working database and builds the log text.
 * ImportCertified reads the file's list of form rows, plan settles which of them to take and asks
 * about overwriting, merge writes the accepted ones in batches, and groupBlock turns the results
 * into text. Blocks and their steps carry the state between these stages: plan stores row numbers,
 * merge adds counts or a failure. Steps refer to entries of info by index, so the sorted list must
 * stay unchanged for the whole run.
 */
#include "exchange/ImportRun.h"

#include "app/clsGlobalParam.h"
#include "data/Criteria.h"
#include "data/Database.h"
#include "data/DbError.h"
#include "exchange/ImportCertificates.h"
#include "exchange/ImportClosing.h"
#include "exchange/ImportGroups.h"
#include "exchange/ImportTableWriter.h"
#include "exchange/ImportWrittenRows.h"
#include "framework/LeaKey.h"

#include <QCoreApplication>
#include <algorithm>
#include <optional>
#include <utility>
#include <sqlite3.h>

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QStringList kPeriodKeys{"COUNTY_ID", "FISCAL_YEAR", "PERIOD_ID"};
const QStringList kGradeFKeys{"FISCAL_YEAR", "PERIOD_ID", "COUNTY_ID", "SCHOOL_DISTRICT_ID", "SCHOOL_ID", "GRADE"};
// The status columns an import sets, taking the file's edit check or clearing it.
const QStringList kStatusWithFileCheck{"CERTIFICATE_NUMBER", "NUM_RECORD", "NUM_ERROR", "NUM_WARNING",
                                       "LAST_EDIT_CHECK_DATE", "LAST_MODIFIED_DATE", "LAST_IMPORT_DATE",
                                       "PY_REASON_CODE", "PY_CORRECTION_NOTE", "PY_FORMS_CORRECTED"};
const QStringList kStatusWithoutCheck{"CERTIFICATE_NUMBER", "NUM_RECORD", "LAST_EDIT_CHECK_DATE",
                                      "LAST_MODIFIED_DATE", "LAST_IMPORT_DATE", "PY_REASON_CODE",
                                      "PY_CORRECTION_NOTE", "PY_FORMS_CORRECTED"};

// Lets painting and queued work proceed between commits, while clicks and keys wait, so that the
// user cannot start something else in the middle of a merge.
void yield()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

QVariantList valuesOf(const SourceTable& t, size_t row, const QStringList& columns)
{
    QVariantList values;
    for (const QString& c : columns)
        values << t.rows[row][size_t(t.requireColumn(c))];
    return values;
}

bool sameValue(const QVariant& a, const QVariant& b)
{
    // Null equals only null here, whatever compareValues makes of a null beside a value.
    return a.isValid() == b.isValid() && compareValues(a, b) == 0;
}

} // namespace

ImportRun::ImportRun(Database& working, ImportSource& source, const ImportScope& scope, const clsGlobalParam& global,
                     const clsGlobalParam& window, const QDateTime& runTime, Ask ask)
    : db_(working), source_(source), scope_(scope), global_(global), window_(window), runTime_(runTime), ask_(std::move(ask)),
      dependents_(working)
{
}

ImportRun::~ImportRun() = default;

ImportTableWriter& ImportRun::writer(const QString& table)
{
    // The reference points into writers_, so a writer made below is kept for later calls. The name
    // is in capitals, so that differing spellings of a table share one writer.
    auto& w = writers_[table.toUpper()];
    if (w)
        return *w;
    if (source_.has(table)) {
        // The writer is given the file's column list because writeRow hands it whole file rows,
        // whose values stand in that order.
        const SourceTable& t = source_.table(table);
        w = std::make_unique<ImportTableWriter>(db_, t.name, t.columns);
    } else {
        w = std::make_unique<ImportTableWriter>(db_, table);
    }
    return *w;
}

std::vector<ExportInfoRow> ImportRun::exportInfo() const
{
    const SourceTable& t = source_.table("EXPORT_FILE_INFO");
    std::vector<ExportInfoRow> rows;
    for (size_t r = 0; r < t.rows.size(); ++r)
        rows.push_back({t.value(r, "FORM_GROUP_NAME").toString().trimmed(), t.value(r, "FISCAL_YEAR").toInt(),
                        t.value(r, "PERIOD_ID").toInt(), t.value(r, "COUNTY_ID").toInt(),
                        t.value(r, "SCHOOL_DISTRICT_ID").toInt(), t.value(r, "SCHOOL_ID").toInt()});
    // plan needs the rows of a group side by side to form its blocks. Rows that tie on name,
    // county, district and school, such as those of two periods, keep their file order.
    std::stable_sort(rows.begin(), rows.end(), [](const ExportInfoRow& a, const ExportInfoRow& b) {
        const int byName = a.group.compare(b.group, Qt::CaseInsensitive);
        if (byName != 0)
            return byName < 0;
        return std::tie(a.county, a.district, a.school) < std::tie(b.county, b.district, b.school);
    });
    return rows;
}

// Selects the file rows that belong to one listed form row, by the same rule as
// ImportCertificates::localRows. The two must change together, or the certificate would be
// computed over other rows than the ones imported.
std::vector<size_t> ImportRun::sourceRows(const SourceTable& t, const ExportInfoRow& row)
{
    const int d = t.requireColumn("SCHOOL_DISTRICT_ID"), s = t.requireColumn("SCHOOL_ID");
    const QString group = row.group.toUpper();
    const bool wholeDistrict = ImportGroups::isDistrictWide(group) || group == QLatin1String("GATE");
    const bool countyCharters = group == QLatin1String("GATE") && row.county == window_.CountyID &&
                                row.district == window_.DistrictID;
    // The additional rows of the gifted form lie in other districts, so the lookup then leaves the
    // district out and the loop below does the sorting.
    const std::vector<size_t>& candidates =
        countyCharters ? index_.rows(t, kPeriodKeys, {row.county, row.year, row.period})
                       : index_.rows(t, kPeriodKeys + QStringList{"SCHOOL_DISTRICT_ID"},
                                     {row.county, row.year, row.period, row.district});
    std::vector<size_t> out;
    for (size_t r : candidates) {
        const auto& v = t.rows[r];
        const bool ownDistrict = v[size_t(d)].toInt() == row.district;
        // For a GATE row of the window's own district 5, a row of district 5 is taken whatever its
        // school, one of district 7 with school 12 is taken too, and one of district 7 with school
        // 0 is not.
        if ((ownDistrict && (wholeDistrict || v[size_t(s)].toInt() == row.school)) ||
            (countyCharters && !ownDistrict && v[size_t(s)].toInt() != 0))
            out.push_back(r);
    }
    return out;
}

bool ImportRun::localRowsBefore(const ExportInfoRow& row)
{
    const LeaKey lea{.county = row.county, .district = row.district, .school = row.school, .year = row.year, .period = row.period};
    // GATE is not in the district-wide list, so the gifted form is looked up by school here,
    // although sourceRows takes its whole district.
    const bool bySchool = !ImportGroups::isDistrictWide(row.group);
    return writer(row.group).find(LeaKey::columns(bySchool), lea.values(bySchool)).has_value();
}

// Chooses the columns by which a file row finds the local row it replaces: a fixed list for the
// wide groups, otherwise the table's own keys.
ImportRun::RowMatch ImportRun::rowMatch(const QString& group, const SourceTable& t)
{
    RowMatch match;
    if (ImportGroups::isWideGroup(group)) {
        match.columns = ImportGroups::wideRowKeys(group);
        return match;
    }
    match.columns = writer(t.name).keys();
    // The grades 4-8 totals row of the class-size form is one per LEA, whatever its other key values.
    if (group == QLatin1String("BRL_SD_CSP_NEW")) {
        match.grade = t.requireColumn("GRADE");
        match.totalsRow = match.columns;
        // Filtering the table's keys, instead of using kGradeFKeys outright, keeps the match free
        // of columns that are no key of this table.
        match.totalsRow.removeIf([](const QString& k) { return !kGradeFKeys.contains(k); });
    }
    return match;
}

const QStringList& ImportRun::RowMatch::of(const SourceTable& t, size_t sourceRow) const
{
    // A negative grade means that the form has no totals rule, and the row is then not looked
    // into.
    const bool totals = grade >= 0 && t.rows[sourceRow][size_t(grade)].toString() == QLatin1String("F");
    return totals ? totalsRow : columns;
}

// Writes one file row over the local row that agrees with it in the match columns, or inserts it
// when there is none. Each row raises one counter, overwritten or copied. Child rows are written
// without a record in written, and those of an uncounted table without counts.
void ImportRun::writeRow(ImportTableWriter& w, const SourceTable& t, const QStringList& match, size_t sourceRow,
                         Counts* counts, ImportWrittenRows* written)
{
    const std::vector<QVariant>& values = t.rows[sourceRow];
    const std::optional<qint64> local = w.findLike(match, values);
    if (local)
        w.overwrite(*local, values);
    const qint64 rowId = local ? *local : w.insert(values);
    if (written)
        local ? written->overwritten(rowId, sourceRow) : written->inserted(rowId, sourceRow);
    if (counts)
        ++(local ? counts->overwritten : counts->copied);
}

void ImportRun::copyChildRows(const ExportInfoRow& row, size_t parentRow, Counts& counts)
{
    const SourceTable& parent = source_.table(row.group);
    for (const ImportGroups::ChildTable& child : ImportGroups::childTables(row.group)) {
        if (!source_.has(child.table))
            continue;
        const SourceTable& t = source_.table(child.table);
        ImportTableWriter& w = writer(child.table);
        // The tie is the child table's keys minus those in which a child may differ from its
        // parent. The columns left must exist in both file tables, as requireColumn is asked for
        // each of them.
        QStringList tie = w.keys();
        tie.removeIf([&](const QString& k) { return child.notTiedToParent.contains(k, Qt::CaseInsensitive); });
        const QVariantList parentValues = valuesOf(parent, parentRow, tie);
        std::vector<int> tieColumns;
        for (const QString& k : tie)
            tieColumns.push_back(t.requireColumn(k));
        // The index narrows the search to the parent's county, year, period and district, as far
        // as the tie includes them. It compares whole numbers only, so the loop below still tests
        // each tie column by its actual value.
        QStringList byLea;
        std::vector<int> leaValues;
        for (const QString& k : kPeriodKeys + QStringList{"SCHOOL_DISTRICT_ID"})
            if (const qsizetype at = tie.indexOf(k); at >= 0) {
                byLea << k;
                leaValues.push_back(parentValues[at].toInt());
            }
        for (size_t r : index_.rows(t, byLea, leaValues)) {
            bool tied = true;
            for (size_t i = 0; tied && i < tieColumns.size(); ++i)
                tied = sameValue(t.rows[r][size_t(tieColumns[i])], parentValues[qsizetype(i)]);
            // The local counterpart is found by all keys of the child table, including those left
            // out of the tie; otherwise several children of one parent would overwrite each other.
            if (tied)
                writeRow(w, t, w.keys(), r, child.counted ? &counts : nullptr);
        }
    }
}

void ImportRun::writeStatusRow(const ExportInfoRow& row, bool localRowsHeld, const ImportCertificates::Result& cert)
{
    const SourceTable& status = source_.table("LEA_FORMS_STATUS");
    std::optional<size_t> fileRow;
    int formNo = 0;
    // The numbers come lowest first, and the first one with a status row in the file wins. If a
    // group has forms 45 and 50 and the file has a status row only for 50, then 50 is both read
    // here and written below.
    for (int form : formNumbers(row.group)) {
        const std::vector<size_t>& found = index_.rows(status, {"FORM_NO", "COUNTY_ID", "SCHOOL_DISTRICT_ID", "SCHOOL_ID"},
                                                       {form, row.county, row.district, row.school});
        if (!found.empty()) {
            fileRow = found.front();
            formNo = form;
            break;
        }
    }
    // Throwing leaves the step's transaction uncommitted, so the form rows already written for
    // this LEA do not stay without a status row.
    if (!fileRow)
        throw DbError(QStringLiteral("The file has no status row of %1.").arg(row.group));
    const auto fileValue = [&](const char* column) { return status.value(*fileRow, QLatin1String(column)); };
    // The file's edit check covers the file's rows only. A type 2 form that had local rows before
    // may now hold rows from both sides, so its check date is cleared and the run time becomes its
    // modified date.
    const bool takeFileCheck = ImportGroups::GetFormECtype(row.group) != 2 || !localRowsHeld;
    // The values pair with the column lists by position. With the file's check there are 2 + 4 + 4
    // = 10 of them, without it 2 + 2 + 4 = 8, as NUM_ERROR and NUM_WARNING are then not set. A
    // column added to a list needs its value at the same place here.
    QVariantList values{cert.number, cert.records};
    if (takeFileCheck)
        values << 0 << 0 << fileValue("LAST_EDIT_CHECK_DATE") << fileValue("LAST_MODIFIED_DATE");
    else
        values << QVariant() << runTime_;
    values << runTime_ << fileValue("PY_REASON_CODE") << fileValue("PY_CORRECTION_NOTE") << fileValue("PY_FORMS_CORRECTED");
    writer("LEA_FORMS_STATUS")
        .upsert(LeaKey::statusColumns(),
                LeaKey{.county = row.county, .district = row.district, .school = row.school, .year = row.year,
                       .period = row.period, .form = formNo}
                    .statusValues(),
                takeFileCheck ? kStatusWithFileCheck : kStatusWithoutCheck, values);
}

void ImportRun::takeFormNote(const ExportInfoRow& row)
{
    const SourceTable& notes = source_.table("DARV_FORM_NOTES");
    for (size_t r : index_.rows(notes, {"COUNTY_ID", "SCHOOL_DISTRICT_ID", "SCHOOL_ID"},
                                {row.county, row.district, row.school})) {
        // The index holds whole numbers, so the form name has to be compared here. The first note
        // that fits is taken and later ones are left.
        if (notes.value(r, "FORM_NAME").toString().compare(row.group, Qt::CaseInsensitive) != 0)
            continue;
        const QStringList keys{"FISCAL_YEAR", "PERIOD_ID", "COUNTY_ID", "SCHOOL_DISTRICT_ID", "SCHOOL_ID", "FORM_NAME"};
        writer("DARV_FORM_NOTES").upsert(keys, valuesOf(notes, r, keys), {"FORM_NOTE"}, {notes.value(r, "FORM_NOTE")});
        return;
    }
}

// Remembers the numbers by group, so that the catalogue is queried once for a group however many
// LEAs the file lists for it.
const std::vector<int>& ImportRun::formNumbers(const QString& group)
{
    auto it = formNumbers_.find(group.toUpper());
    if (it == formNumbers_.end())
        it = formNumbers_.emplace(group.toUpper(), ImportGroups::formNumbers(db_, group)).first;
    return it->second;
}

// Tries the route through memory first. Either condition may decline, and then forRow reads the
// rows back inside the still open transaction, where it sees what this step has just written.
ImportCertificates::Result ImportRun::certificate(const ExportInfoRow& row, const SourceTable& t,
                                                  const ImportWrittenRows& written)
{
    if (const std::optional<std::vector<size_t>> held = written.held())
        if (const auto cert = ImportCertificates::forWrittenRows(row, t, *held, writer(row.group).keys()))
            return *cert;
    return ImportCertificates::forRow(db_, window_, row);
}

// Does all the work for one listed form row inside the caller's transaction. localRowsBefore must
// look before the first write, since afterwards it would find the new rows. The certificate comes
// after form and child rows, because it covers both. rows must not be empty, as its last entry
// supplies the tie values for the children; plan makes no step from an empty list.
void ImportRun::mergeGroupRow(const ExportInfoRow& row, const std::vector<size_t>& rows, Counts& counts)
{
    const bool localRows = localRowsBefore(row);
    const SourceTable& t = source_.table(row.group);
    ImportTableWriter& w = writer(row.group);
    // Without rows of its own before, the LEA's rows are the ones written here.
    ImportWrittenRows written;
    written.start(!localRows);
    const RowMatch match = rowMatch(row.group, t);
    for (size_t r : rows)
        writeRow(w, t, match.of(t, r), r, &counts, &written);
    copyChildRows(row, rows.back(), counts);
    writeStatusRow(row, ImportGroups::GetFormECtype(row.group) == 2 && localRows, certificate(row, t, written));
    takeFormNote(row);
    dependents_.after(row);
}

// Keeps an error within its step: the exception is caught, the transaction stays uncommitted and
// the text waits for the log. The old results are cleared first because merge may run the same
// step a second time.
void ImportRun::mergeStep(const ExportInfoRow& row, Step& step)
{
    step.counts = {};
    step.failure.clear();
    try {
        Transaction tx(db_);
        // Counts gather in a local and reach the step only after the commit, so a failed step
        // reports no rows.
        Counts counts;
        mergeGroupRow(row, step.rows, counts);
        tx.commit();
        step.counts = counts;
    } catch (const std::exception& e) {
        step.failure = QString::fromUtf8(e.what());
    }
}

// Makes one block for each run of equal group names and asks the overwrite questions. Nothing is
// written here, so the user has answered them all before merge starts.
std::vector<ImportRun::Block> ImportRun::plan(const std::vector<ExportInfoRow>& info)
{
    std::vector<Block> blocks;
    // The answer outlives a block. While it is Yes, each group may ask again; YesToAll takes the
    // remaining groups without a question; an answer other than Yes, YesToAll or No adds no steps
    // from then on.
    int answer = Yes;
    size_t i = 0;
    while (i < info.size()) {
        const QString group = info[i].group;
        Block block{ImportGroups::getFormDetails(db_, group), {}};
        bool asked = false;
        for (; i < info.size() && info[i].group == group; ++i) {
            const SourceTable& t = source_.table(group);
            std::vector<size_t> rows = sourceRows(t, info[i]);
            if (rows.empty())
                continue;
            // The test is made once for a group, with the first file row of its first LEA that has
            // any. asked is set below whether or not a question was put.
            if (answer == Yes && !asked &&
                writer(group).findLike(rowMatch(group, t).of(t, rows.front()), t.rows[rows.front()]))
                answer = ask_("Record for " + block.displayName + " already exists, Overwrite?");
            asked = true;
            if (answer == No) {
                // No holds for this group only: the answer goes back to Yes and i moves past the
                // group's remaining rows, so if they end at index 9 the next block starts at 10.
                // The block is still added, without steps, so that the log shows the group as
                // skipped.
                answer = Yes;
                while (i < info.size() && info[i].group == group)
                    ++i;
                break;
            }
            if (answer == Yes || answer == YesToAll)
                block.steps.push_back({i, std::move(rows)});
        }
        blocks.push_back(std::move(block));
    }
    return blocks;
}

// Commits the steps in batches of kGroupsPerCommit. Each step has a transaction of its own nested
// in the batch, so a failing step is undone alone while its neighbours wait for the common commit.
void ImportRun::merge(const std::vector<ExportInfoRow>& info, std::vector<Block>& blocks)
{
    std::optional<Transaction> batch;
    std::vector<Step*> held; // merged since the last commit
    bool closingHeld = false;
    // When the batch is lost (the database rolled it back, or its commit
    // failed), its groups are merged again, each in a transaction of its own,
    // and so are the closing steps it held.
    const auto mergeHeldAlone = [&] {
        // The batch is dropped first, so that the transactions opened by mergeStep are outermost
        // ones and commit by themselves.
        batch.reset();
        for (Step* step : held)
            mergeStep(info[step->info], *step);
        held.clear();
        if (std::exchange(closingHeld, false))
            close();
    };
    const auto commitHeld = [&] {
        try {
            if (batch)
                batch->commit();
        } catch (const std::exception&) {
            mergeHeldAlone();
        }
        batch.reset();
        held.clear();
        closingHeld = false;
        yield();
    };
    const auto keepOrMergeAgain = [&] {
        // Autocommit being on means that no transaction is open although batch expects one. SQLite
        // rolls back by itself on some errors, such as a full disk, and the earlier steps of the
        // batch are then gone too.
        if (sqlite3_get_autocommit(db_.handle()))
            mergeHeldAlone();
    };
    for (Block& block : blocks)
        for (Step& step : block.steps) {
            if (!batch)
                batch.emplace(db_);
            mergeStep(info[step.info], step);
            // The step is listed before the check, so that it is merged again as well if the
            // rollback happened during its own merge.
            held.push_back(&step);
            keepOrMergeAgain();
            if (held.size() >= kGroupsPerCommit)
                commitHeld();
        }
    // The closing steps land with the last groups, under a savepoint of their own.
    if (!batch)
        batch.emplace(db_);
    close();
    // Set before the check for the same reason: a rollback during close must repeat the closing
    // steps after the held groups.
    closingHeld = true;
    keepOrMergeAgain();
    commitHeld();
}

void ImportRun::close()
{
    // merge may call this twice, so the text and tally_.closed are set anew and describe the
    // latest attempt.
    closingFailure_.clear();
    try {
        ImportClosing::run(db_, source_, scope_, global_, window_);
    } catch (const std::exception& e) {
        closingFailure_ = QString::fromUtf8(e.what());
    }
    tally_.closed = closingFailure_.isEmpty();
}

// Adds up a block's steps for the log and raises tally_ on the way, so a second call for the same
// block would count its steps twice.
QString ImportRun::groupBlock(const Block& block, const std::vector<ExportInfoRow>& info)
{
    Counts c;
    QStringList failures;
    for (const Step& step : block.steps) {
        if (step.failure.isEmpty()) {
            c.copied += step.counts.copied;
            c.overwritten += step.counts.overwritten;
            ++tally_.imported;
            continue;
        }
        ++tally_.failed;
        const ExportInfoRow& row = info[step.info];
        // The failure text is filled in last, so that a percent sign followed by a digit inside it
        // is not taken for a placeholder.
        failures << QStringLiteral("Not imported for County %1, District %2, School %3: %4")
                        .arg(row.county)
                        .arg(row.district)
                        .arg(row.school)
                        .arg(step.failure);
    }
    QString text = "Import Group: " + block.displayName + kCrLf;
    for (const QString& f : failures)
        text += '\t' + f + kCrLf;
    // Both counts are 0 for a declined group, for one without rows in the file, and for one whose
    // steps all failed; in the last case this line follows the failure lines.
    if (c.copied == 0 && c.overwritten == 0)
        text += "\tProgram Skipped." + kCrLf;
    text += "\tNumber of Records Copied = " + QString::number(c.copied) + kCrLf;
    text += "\tNumber of Records Overwritten = " + QString::number(c.overwritten) + kCrLf;
    return text + kCrLf;
}

QString ImportRun::ImportCertified()
{
    const std::vector<ExportInfoRow> info = exportInfo();
    std::vector<Block> blocks = plan(info);
    merge(info, blocks);
    QString log;
    for (const Block& block : blocks)
        log += groupBlock(block, info);
    // A closing failure only adds a line here. The groups imported before it stay, since the
    // closing steps have a transaction of their own.
    if (!tally_.closed)
        log += "Closing steps not completed: " + closingFailure_ + kCrLf;
    return log;
}
