/*
 * Merges the sections of a checked file row by row into their tables and keeps the status rows in
 * step. MergeAsciiRows takes the main rows first, each through isStored, decide and writeMainRow;
 * the child sections follow, and writeGroupStatus comes last because it reads back what both have
 * stored. The LEAs of committed rows gather in changedLeas_, which tells that last step whose
 * status to compute. A DbError on a single row is noted in failures_ and the loop goes on. The
 * counts are not reset, so one object serves one file.
 */
#include "exchange/AsciiImportMerge.h"

#include "app/clsGlobalParam.h"
#include "data/Database.h"
#include "data/DbError.h"
#include "data/clsDataAccess.h"
#include "data/clsTableCols.h"
#include "exchange/AsciiDataFile.h"
#include "exchange/AsciiTables.h"
#include "framework/CertKeyText.h"
#include "framework/CertKeys.h"
#include "framework/clsMyCRC32.h"

#include <QCoreApplication>
#include <algorithm>

namespace {
const QString kCrLf = QStringLiteral("\r\n");

QStringList keysOf(Database& db, const QString& table)
{
    return clsTableCols::keysOf(db, table).toStringList();
}

// Used with valuesOf on the same column list, so that placeholders and values line up: FISCAL_YEAR
// and PERIOD_ID give "FISCAL_YEAR = ? and PERIOD_ID = ?".
QString equalsAll(const QStringList& columns)
{
    QStringList parts;
    for (const QString& c : columns)
        parts << c + QStringLiteral(" = ?");
    return parts.join(QStringLiteral(" and "));
}

QVariantList valuesOf(const Recordset& rs, const QStringList& columns)
{
    QVariantList values;
    for (const QString& c : columns)
        values << rs.value(c);
    return values;
}

LeaKey leaOf(const Recordset& rs)
{
    LeaKey lea;
    lea.county = rs.value("COUNTY_ID").toInt();
    lea.district = rs.value("SCHOOL_DISTRICT_ID").toInt();
    // A table without a SCHOOL_ID column gives school 0, the district level.
    lea.school = rs.hasField("SCHOOL_ID") ? rs.value("SCHOOL_ID").toInt() : 0;
    lea.year = rs.value("FISCAL_YEAR").toInt();
    lea.period = rs.value("PERIOD_ID").toInt();
    return lea;
}

// Stored rows of an LEA in key order; the school counts when asked.
Recordset leaRows(Database& db, const QString& table, const LeaKey& lea, bool bySchool)
{
    QString sql = QStringLiteral("select * from %1 where ").arg(table) + LeaKey::clause(bySchool);
    const QStringList keys = keysOf(db, table);
    // With a fixed order the rows reach the certificate functions in the same sequence, whatever
    // order they were inserted in.
    if (!keys.isEmpty())
        sql += QStringLiteral(" order by ") + keys.join(QStringLiteral(", "));
    return clsDataAccess::read(db, sql, lea.values(bySchool));
}

void addOnce(std::vector<LeaKey>& leas, const LeaKey& lea)
{
    if (std::find(leas.begin(), leas.end(), lea) == leas.end())
        leas.push_back(lea);
}

QString partText(qint32 part)
{
    // A part of 0 adds no text, so the parts 12, 0 and 34 together give "1234".
    return part == 0 ? QString() : QString::number(part);
}
}

ImportProgram ImportProgram::of(Database& db, const QString& table)
{
    Recordset rs = clsDataAccess::read(db, "select FORM_NO, FORM_DISPLAY_NAME from VKW_DARV_FORMS where FORM_NAME = ?"
                                           " order by FORM_NO",
                                       {table});
    if (rs.RecordCount() == 0)
        return {};
    rs.MoveFirst();
    return {rs.value("FORM_NO").toInt(), rs.value("FORM_DISPLAY_NAME").toString()};
}

AsciiImportMerge::AsciiImportMerge(Database& db, const ImportProgram& program, Ask ask)
    : db_(db), program_(program), ask_(std::move(ask))
{
}

// Goes over the keys twice: first the recognised ones in the order of AsciiTables, then the rest
// in the order of the table's own key. The comparison ignores case, so no key is listed twice
// because of its spelling.
QString AsciiImportMerge::keyText(const Recordset& rs, const QStringList& keys)
{
    QStringList ordered;
    for (const QString& k : AsciiTables::recognisedKeys())
        if (keys.contains(k, Qt::CaseInsensitive))
            ordered << k;
    for (const QString& k : keys)
        if (!ordered.contains(k, Qt::CaseInsensitive))
            ordered << k;
    QStringList clauses;
    for (const QString& k : ordered) {
        const int f = rs.fieldIndex(k);
        const QString value = CertKeyText::valueText(rs.value(f), rs.field(f).type);
        // Text values are quoted and their single quotes doubled, so O'Neil appears as 'O''Neil'.
        clauses << AsciiTables::keyClause(k) +
                       (AsciiTables::isTextKey(k) || rs.field(f).type == JetType::Text
                            ? QLatin1Char('\'') + QString(value).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'')
                            : value);
    }
    return clauses.join(QStringLiteral(" and "));
}

// NoToAll is tested before stored, so after that answer new rows are skipped as well, not just
// those that would overwrite. A row that is not stored yet, or any row after YesToAll, passes
// without a question. Yes and No hold for one row only.
bool AsciiImportMerge::decide(bool stored, const QString& keyText)
{
    if (answer_ == Answer::NoToAll) {
        ++skipped_;
        return false;
    }
    if (!stored || answer_ == Answer::YesToAll)
        return true;
    const int code = ask_(QStringLiteral("Record for ") + keyText + QStringLiteral(" already exists. Do you want to Overwrite?"),
                          QStringLiteral("Importing ASCII File - ") + program_.displayName);
    // Code 7 and any unknown code count as No, so a row is overwritten only on a clear yes.
    answer_ = code == 6 ? Answer::Yes : code == 1 ? Answer::YesToAll : code == 2 ? Answer::NoToAll : Answer::No;
    if (answer_ == Answer::Yes || answer_ == Answer::YesToAll)
        return true;
    ++skipped_;
    return false;
}

bool AsciiImportMerge::isStored(const AsciiSection& s, const Recordset& rs, const QStringList& keys)
{
    return db_.scalar(QStringLiteral("select 1 from %1 where %2 limit 1").arg(s.schemaName, equalsAll(keys)),
                      valuesOf(rs, keys))
        .isValid();
}

// Deletes and inserts instead of updating, so no value of the old row survives in the new one. It
// opens no transaction itself and relies on the caller's: without one, a failed insert would lose
// the deleted row.
void AsciiImportMerge::replaceRow(const AsciiSection& s, const Recordset& rs, const QStringList& keys)
{
    db_.execute(QStringLiteral("delete from %1 where %2").arg(s.schemaName, equalsAll(keys)), valuesOf(rs, keys));
    // The condition matches no row; the read only supplies the table's columns for AddNew.
    Recordset row = clsDataAccess::read(db_, QStringLiteral("select * from %1 where 1 <> 1").arg(s.schemaName));
    row.AddNew();
    // Values are copied by position, so the section's recordset must hold the table's fields in
    // the table's order.
    for (int k = 0; k < rs.fieldCount(); ++k)
        row.setValue(k, rs.value(k));
    // Must follow the copy, which would otherwise put the file's key values over the new ones.
    CertKeys::SetCertKeysInRs(s.schemaName, row, true);
    clsDataAccess::writeBack(db_, row);
}

void AsciiImportMerge::writeMainRow(const AsciiSection& s, const Recordset& rs, const QStringList& keys)
{
    const LeaKey lea = leaOf(rs);
    // The row, the form's status and the resets share one transaction, so that no status describes
    // rows that were not stored.
    Transaction tx(db_);
    replaceRow(s, rs, keys);
    // Read back after the replacement, so the certificate and the count cover the LEA's whole
    // stored set: a fifth row added to four gives a count of 5.
    Recordset stored = leaRows(db_, s.schemaName, lea, AsciiTables::schoolInLeaKey(program_.formNo));
    const qint32 certificate = CertKeys::genFormCertKey(stored);
    AsciiFormStatus::UpdateCOEFormsStatus(db_, program_.formNo, lea, certificate, stored.RecordCount());
    AsciiFormStatus::resetDependents(db_, program_.formNo, lea);
    tx.commit();
    // Noted only after the commit, so an LEA whose writes all failed gets no group status.
    addOnce(changedLeas_, lea);
}


void AsciiImportMerge::MergeAsciiRows(const AsciiDataFile& file)
{
    const AsciiSection& main = file.main;
    const QStringList keys = keysOf(db_, main.schemaName);
    // Without key columns a stored row could not be matched; the error ends the import before
    // anything is written.
    if (keys.isEmpty())
        throw DbError(QStringLiteral("Table %1 has no primary key, so its rows cannot be merged.").arg(main.table));
    Recordset rs = main.rows;
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
        // Asked before the write, since afterwards the row is stored in either case and a copied
        // row could not be told from an overwritten one.
        const bool stored = isStored(main, rs, keys);
        if (!decide(stored, keyText(rs, keys)))
            continue;
        try {
            writeMainRow(main, rs, keys);
            // Reached only when the write has succeeded, so a failed row is in none of the three
            // counts.
            ++(stored ? overwritten_ : copied_);
        } catch (const DbError& e) {
            failures_ << QStringLiteral("Line %1 was not written: %2").arg(main.lineOf(rs)).arg(e.message());
        }
        // Handles pending window events, so that the program does not look frozen during a long
        // file.
        QCoreApplication::processEvents();
    }
    // Children are skipped with their main rows only if at least one main row was skipped and none
    // was written. A main section whose rows all failed, with none skipped, gives false, and its
    // children are still merged.
    const bool allSkipped = skipped_ > 0 && copied_ == 0 && overwritten_ == 0;
    for (const AsciiSection& child : file.children) {
        if (allSkipped)
            skipped_ += child.rows.RecordCount();
        else
            mergeChildRows(child);
    }
    // A program without child tables needs no group status, as writeMainRow has already written
    // its status row.
    if (!allSkipped && !AsciiTables::childTables(main.table).isEmpty())
        writeGroupStatus(file);
}

void AsciiImportMerge::mergeChildRows(const AsciiSection& s)
{
    const QStringList keys = keysOf(db_, s.schemaName);
    // Thrown outside the row loop, so it ends the whole merge: later sections and the group status
    // are left out, while rows committed earlier stay.
    if (keys.isEmpty())
        throw DbError(QStringLiteral("Table %1 has no primary key, so its rows cannot be merged.").arg(s.table));
    Recordset rs = s.rows;
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
        try {
            Transaction tx(db_);
            // Serves only the count here, as child rows are replaced without a question.
            const bool stored = isStored(s, rs, keys);
            replaceRow(s, rs, keys);
            tx.commit();
            ++(stored ? overwritten_ : copied_);
            addOnce(changedLeas_, leaOf(rs));
        } catch (const DbError& e) {
            failures_ << QStringLiteral("Line %1 was not written: %2").arg(s.lineOf(rs)).arg(e.message());
        }
        QCoreApplication::processEvents();
    }
}

// Computes each changed LEA's status from its stored main and child rows together, and so replaces
// the certificate and count that writeMainRow took from the main table alone. Three main rows with
// two and four child rows give 9 records.
void AsciiImportMerge::writeGroupStatus(const AsciiDataFile& file)
{
    const QString& main = file.main.schemaName;
    const bool bySchool = AsciiTables::schoolInLeaKey(program_.formNo);
    std::vector<LeaKey> leas;
    for (LeaKey lea : changedLeas_) {
        // On a form keyed by district, two schools of the same district both become 0, and addOnce
        // then leaves a single LEA to write.
        if (!bySchool)
            lea.school = 0;
        addOnce(leas, lea);
    }
    for (const LeaKey& lea : leas) {
        try {
            Transaction tx(db_);
            Recordset mainRows = leaRows(db_, main, lea, bySchool);
            int records = mainRows.RecordCount();
            QString numberText = partText(CertKeys::genFormCertKey(mainRows));
            for (const QString& child : AsciiTables::childTables(main)) {
                const QString schemaName = db_.catalogueName(child);
                // A child table with no catalogue name in this database adds neither records nor
                // key text.
                if (schemaName.isEmpty())
                    continue;
                // The county office's residence rows are kept for the whole district.
                Recordset rows = leaRows(db_, schemaName, lea, child.toUpper() != QLatin1String("AECOE"));
                records += rows.RecordCount();
                // The parts are strung together in the order of childTables, so the final CRC
                // depends on that order as well as on the parts.
                numberText += partText(CertKeys::GetGroupCertKey(rows, CertKeys::GetSortOrder(gGlobal(), schemaName)));
            }
            AsciiFormStatus::UpdateCOEFormsStatus(db_, program_.formNo, lea, clsMyCRC32().GetCRC32(numberText), records);
            // Child rows do not pass through resetDependents, so for an LEA changed by them alone
            // the later periods are voided here.
            if (bySchool)
                AsciiFormStatus::resetLaterPeriods(db_, program_.formNo, lea);
            tx.commit();
        } catch (const DbError& e) {
            failures_ << QStringLiteral("The status of LEA %1-%2 was not written: %3").arg(lea.district).arg(lea.school).arg(e.message());
        }
    }
}

QString AsciiImportMerge::summary() const
{
    return QStringLiteral("Import Group: ") + program_.displayName + kCrLf +
           QStringLiteral("\tNumber of Records Skipped     = %1").arg(skipped_) + kCrLf +
           QStringLiteral("\tNumber of Records Copied      = %1").arg(copied_) + kCrLf +
           QStringLiteral("\tNumber of Records Overwritten = %1").arg(overwritten_) + kCrLf + kCrLf;
}
