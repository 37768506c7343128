#include "exchange/ImportRun.h"

#include "app/clsGlobalParam.h"
#include "data/Criteria.h"
#include "data/Database.h"
#include "data/DbError.h"
#include "data/clsDataAccess.h"
#include "exchange/ImportCertificates.h"
#include "exchange/ImportClosing.h"
#include "exchange/ImportGroups.h"
#include "exchange/ImportTableWriter.h"
#include "framework/StatusStore.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QStringList kGradeFKeys{"FISCAL_YEAR", "PERIOD_ID", "COUNTY_ID", "SCHOOL_DISTRICT_ID", "SCHOOL_ID", "GRADE"};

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
    return a.isValid() == b.isValid() && compareValues(a, b) == 0;
}

} // namespace

ImportRun::ImportRun(Database& working, ImportSource& source, const clsGlobalParam& global,
                     const clsGlobalParam& window, const QDateTime& runTime, Ask ask)
    : db_(working), source_(source), global_(global), window_(window), runTime_(runTime), ask_(std::move(ask))
{
}

ImportRun::~ImportRun() = default;

ImportTableWriter& ImportRun::writer(const QString& table)
{
    auto& w = writers_[table.toUpper()];
    if (!w)
        w = std::make_unique<ImportTableWriter>(db_, table);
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
    std::stable_sort(rows.begin(), rows.end(), [](const ExportInfoRow& a, const ExportInfoRow& b) {
        const int byName = a.group.compare(b.group, Qt::CaseInsensitive);
        if (byName != 0)
            return byName < 0;
        return std::tie(a.county, a.district, a.school) < std::tie(b.county, b.district, b.school);
    });
    return rows;
}

std::vector<size_t> ImportRun::sourceRows(const SourceTable& t, const ExportInfoRow& row) const
{
    const int c = t.requireColumn("COUNTY_ID"), d = t.requireColumn("SCHOOL_DISTRICT_ID"),
              s = t.requireColumn("SCHOOL_ID"), y = t.requireColumn("FISCAL_YEAR"), p = t.requireColumn("PERIOD_ID");
    const QString group = row.group.toUpper();
    const bool wholeDistrict = ImportGroups::isDistrictWide(group) || group == QLatin1String("GATE");
    const bool countyCharters = group == QLatin1String("GATE") && row.county == window_.CountyID &&
                                row.district == window_.DistrictID;
    std::vector<size_t> out;
    for (size_t r = 0; r < t.rows.size(); ++r) {
        const auto& v = t.rows[r];
        if (v[size_t(c)].toInt() != row.county || v[size_t(y)].toInt() != row.year || v[size_t(p)].toInt() != row.period)
            continue;
        const bool ownDistrict = v[size_t(d)].toInt() == row.district;
        if ((ownDistrict && (wholeDistrict || v[size_t(s)].toInt() == row.school)) ||
            (countyCharters && !ownDistrict && v[size_t(s)].toInt() != 0))
            out.push_back(r);
    }
    return out;
}

bool ImportRun::localRowsBefore(const ExportInfoRow& row)
{
    const LeaKey lea{.county = row.county, .district = row.district, .school = row.school, .year = row.year, .period = row.period};
    const bool bySchool = !ImportGroups::isDistrictWide(row.group);
    return db_.scalar("SELECT 1 FROM \"" + db_.requireTable(row.group) + "\" WHERE " + LeaKey::clause(bySchool) + " LIMIT 1",
                      lea.values(bySchool))
        .isValid();
}

QStringList ImportRun::matchColumns(const QString& group, const SourceTable& t, size_t sourceRow) const
{
    if (ImportGroups::isWideGroup(group))
        return ImportGroups::wideRowKeys(group);
    QStringList keys = const_cast<ImportRun*>(this)->writer(t.name).keys();
    // The grades 4-8 totals row of the class-size form is one per LEA, whatever its other key values.
    if (group == QLatin1String("BRL_SD_CSP_NEW") && t.value(sourceRow, "GRADE").toString() == QLatin1String("F"))
        keys.removeIf([](const QString& k) { return !kGradeFKeys.contains(k); });
    return keys;
}

bool ImportRun::existsLocally(ImportTableWriter& w, const SourceTable& t, const QStringList& match, size_t sourceRow)
{
    return w.find(match, valuesOf(t, sourceRow, match)).has_value();
}

void ImportRun::writeRow(ImportTableWriter& w, const SourceTable& t, const QStringList& match, size_t sourceRow,
                         Counts* counts)
{
    const std::optional<qint64> local = w.find(match, valuesOf(t, sourceRow, match));
    if (local)
        w.overwrite(*local, t.rows[sourceRow]);
    else
        w.insert(t.rows[sourceRow]);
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
        QStringList tie = w.keys();
        tie.removeIf([&](const QString& k) { return child.notTiedToParent.contains(k, Qt::CaseInsensitive); });
        const QVariantList parentValues = valuesOf(parent, parentRow, tie);
        std::vector<int> tieColumns;
        for (const QString& k : tie)
            tieColumns.push_back(t.requireColumn(k));
        for (size_t r = 0; r < t.rows.size(); ++r) {
            bool tied = true;
            for (size_t i = 0; tied && i < tieColumns.size(); ++i)
                tied = sameValue(t.rows[r][size_t(tieColumns[i])], parentValues[qsizetype(i)]);
            if (tied)
                writeRow(w, t, w.keys(), r, child.counted ? &counts : nullptr);
        }
    }
}

void ImportRun::writeStatusRow(const ExportInfoRow& row, bool localRowsHeld)
{
    const SourceTable& status = source_.table("LEA_FORMS_STATUS");
    std::optional<size_t> fileRow;
    int formNo = 0;
    for (int form : ImportGroups::formNumbers(db_, row.group)) {
        for (size_t r = 0; !fileRow && r < status.rows.size(); ++r)
            if (status.value(r, "FORM_NO").toInt() == form && status.value(r, "COUNTY_ID").toInt() == row.county &&
                status.value(r, "SCHOOL_DISTRICT_ID").toInt() == row.district &&
                status.value(r, "SCHOOL_ID").toInt() == row.school)
                fileRow = r;
        if (fileRow) {
            formNo = form;
            break;
        }
    }
    if (!fileRow)
        throw DbError(QStringLiteral("The file has no status row of %1.").arg(row.group));
    const ImportCertificates::Result cert = ImportCertificates::forRow(db_, window_, row);
    Recordset rs = StatusStore(db_).readOrAdd({.county = row.county,
                                               .district = row.district,
                                               .school = row.school,
                                               .year = row.year,
                                               .period = row.period,
                                               .form = formNo});
    rs.setValue("CERTIFICATE_NUMBER", cert.number);
    rs.setValue("NUM_RECORD", cert.records);
    const bool takeFileCheck = ImportGroups::GetFormECtype(row.group) != 2 || !localRowsHeld;
    if (takeFileCheck) {
        rs.setValue("NUM_ERROR", 0);
        rs.setValue("NUM_WARNING", 0);
        rs.setValue("LAST_EDIT_CHECK_DATE", status.value(*fileRow, "LAST_EDIT_CHECK_DATE"));
        rs.setValue("LAST_MODIFIED_DATE", status.value(*fileRow, "LAST_MODIFIED_DATE"));
    } else {
        rs.setValue("LAST_EDIT_CHECK_DATE", QVariant());
        rs.setValue("LAST_MODIFIED_DATE", runTime_);
    }
    rs.setValue("LAST_IMPORT_DATE", runTime_);
    for (const char* column : {"PY_REASON_CODE", "PY_CORRECTION_NOTE", "PY_FORMS_CORRECTED"})
        rs.setValue(QLatin1String(column), status.value(*fileRow, QLatin1String(column)));
    clsDataAccess::writeBack(db_, rs);
}

void ImportRun::takeFormNote(const ExportInfoRow& row)
{
    const SourceTable& notes = source_.table("DARV_FORM_NOTES");
    for (size_t r = 0; r < notes.rows.size(); ++r) {
        if (notes.value(r, "COUNTY_ID").toInt() != row.county || notes.value(r, "SCHOOL_DISTRICT_ID").toInt() != row.district ||
            notes.value(r, "SCHOOL_ID").toInt() != row.school ||
            notes.value(r, "FORM_NAME").toString().compare(row.group, Qt::CaseInsensitive) != 0)
            continue;
        const QStringList keys{"FISCAL_YEAR", "PERIOD_ID", "COUNTY_ID", "SCHOOL_DISTRICT_ID", "SCHOOL_ID", "FORM_NAME"};
        writer("DARV_FORM_NOTES").upsert(keys, valuesOf(notes, r, keys), {"FORM_NOTE"}, {notes.value(r, "FORM_NOTE")});
        return;
    }
}

void ImportRun::mergeGroupRow(const ExportInfoRow& row, const std::vector<size_t>& rows, bool localRowsHeld,
                              Counts& counts)
{
    const SourceTable& t = source_.table(row.group);
    ImportTableWriter& w = writer(row.group);
    for (size_t r : rows)
        writeRow(w, t, matchColumns(row.group, t, r), r, &counts);
    copyChildRows(row, rows.back(), counts);
    writeStatusRow(row, localRowsHeld);
    takeFormNote(row);
    ImportClosing::resetDependents(db_, row);
}

QString ImportRun::groupBlock(const QString& displayName, const Counts& c, const QStringList& failures)
{
    QString block = "Import Group: " + displayName + kCrLf;
    for (const QString& f : failures)
        block += '\t' + f + kCrLf;
    if (c.copied == 0 && c.overwritten == 0)
        block += "\tProgram Skipped." + kCrLf;
    block += "\tNumber of Records Copied = " + QString::number(c.copied) + kCrLf;
    block += "\tNumber of Records Overwritten = " + QString::number(c.overwritten) + kCrLf;
    return block + kCrLf;
}

QString ImportRun::ImportCertified()
{
    const std::vector<ExportInfoRow> rows = exportInfo();
    QString log;
    int answer = Yes;
    bool promptFlag = true;
    Counts counts;
    QStringList failures;
    QString group = rows.empty() ? QString() : rows.front().group;
    QString displayName = ImportGroups::getFormDetails(db_, group);
    size_t i = 0;
    while (i < rows.size()) {
        const ExportInfoRow& row = rows[i];
        const SourceTable& t = source_.table(row.group);
        const std::vector<size_t> src = sourceRows(t, row);
        if (!src.empty()) {
            const bool localRowsHeld = ImportGroups::GetFormECtype(row.group) == 2 && localRowsBefore(row);
            if (answer == Yes && promptFlag &&
                existsLocally(writer(row.group), t, matchColumns(row.group, t, src.front()), src.front()))
                answer = ask_("Record for " + displayName + " already exists, Overwrite?");
            promptFlag = false;
            if (answer == Yes || answer == YesToAll) {
                Counts rowCounts;
                try {
                    Transaction tx(db_);
                    mergeGroupRow(row, src, localRowsHeld, rowCounts);
                    tx.commit();
                    counts.copied += rowCounts.copied;
                    counts.overwritten += rowCounts.overwritten;
                    ++tally_.imported;
                } catch (const std::exception& e) {
                    ++tally_.failed;
                    failures << QStringLiteral("Not imported for County %1, District %2, School %3: %4")
                                    .arg(row.county)
                                    .arg(row.district)
                                    .arg(row.school)
                                    .arg(QString::fromUtf8(e.what()));
                }
            }
            yield();
        }
        if (answer == No) {
            while (i < rows.size() && rows[i].group == group)
                ++i;
            answer = Yes;
        } else {
            ++i;
        }
        if (i >= rows.size() || rows[i].group != group) {
            log += groupBlock(displayName, counts, failures);
            counts = {};
            failures.clear();
            promptFlag = true;
            if (i < rows.size()) {
                group = rows[i].group;
                displayName = ImportGroups::getFormDetails(db_, group);
            }
        }
    }
    try {
        ImportClosing::run(db_, source_, global_, window_);
    } catch (const std::exception& e) {
        tally_.closed = false;
        log += "Closing steps not completed: " + QString::fromUtf8(e.what()) + kCrLf;
    }
    return log;
}
