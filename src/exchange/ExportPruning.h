#pragma once

#include "exchange/ExportRequest.h"

#include <QSet>
#include <QStringList>

class Database;

// The phases that cut the export copy down to the exported pairs: the table
// selection, the status-row and county-model pruning, the export information
// rows, the entry-table pruning, the work tables and charter re-keying, and
// the questionnaire and contact rows. Statements run on the copy; the working
// database is only read.
class ExportPruning {
public:
    ExportPruning(Database& copy, Database& working, const ExportRequest& request, const ExportContext& context,
                  const std::vector<ExportedPair>& exported);

    void selectTables();
    void pruneStatusRows();
    // Rebuilds the copy's EXPORT_FILE_INFO from its status rows; returns the number of rows.
    int writeExportInfo();
    void pruneEntryTables();
    void dropWorkTablesAndRemapCharters();
    void pruneNotesAndContacts();

    // The tables, in capitals, that an export of the named form groups keeps.
    static QSet<QString> keptTables(const QStringList& formNames);
    // The district-wide form groups, pruned without the school number.
    static const QStringList& districtWideGroups();
    // The child tables that travel with a form group.
    static QStringList childTables(const QString& group);
    // Phone "(aaa)bbb-cccc * eeee" and fax "(aaa)bbb-cccc" from the digits of the stored texts.
    static QString formatPhone(const QString& stored);
    static QString formatFax(const QString& stored);

private:
    bool hasTable(const QString& name);
    void exec(const QString& sql, const QVariantList& params = {});
    void execIfTable(const QString& table, const QString& sql, const QVariantList& params = {});
    // "FORM_NO NOT IN (...) OR FISCAL_YEAR <> y OR PERIOD_ID <> p OR COUNTY_ID NOT IN (...)"
    QString outsideExport() const;

    Database& copy_;
    Database& working_;
    const ExportRequest& request_;
    const ExportContext& context_;
    QList<int> forms_, counties_, districts_, schools_;
    QList<int> foreignDistricts_;
};
