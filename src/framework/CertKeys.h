#pragma once

#include <QString>
#include <QVariant>
#include <QtGlobal>
#include <vector>

class Recordset;
class clsGlobalParam;

// Record keys (CERT_KEY of each entry row) and certificate numbers of forms,
// on the shared connection. Nothing here writes to the database: callers
// write their recordsets back themselves.
class CertKeys {
public:
    // The record text of the current row, in the table's column order.
    static QString fcnGetStringForCertKey(const QString& table, const Recordset& rs);
    // Keys the current row, or every row from the first (leaving the
    // recordset past its last row).
    static void SetCertKeysInRs(const QString& table, Recordset& rs, bool currentRowOnly);
    // The certificate number of the rows taken in the order of the sort clause;
    // 0 without rows. Leaves the recordset past its last row, its sort cleared.
    static qint32 GetGroupCertKey(Recordset& rs, const QString& sortClause);
    // The certificate number of record keys (CERT_KEY values) already in their
    // order: what GetGroupCertKey gives for rows sorted that way.
    static qint32 GetKeysCertKey(const std::vector<QVariant>& certKeys);
    // A table's own number over its rows in the table's key order; 0 without rows.
    static qint32 GetTableCertKey(const clsGlobalParam& param, Recordset& rs, const QString& table);
    // The certificate number of a form over several tables: each table's own
    // number in decimal, main table first, joined; a 0 adds nothing.
    static qint32 GetTablesCertKey(const std::vector<qint32>& tableNumbers);
    // " Order by " and the table's key columns; empty for a table without one.
    // An empty table name means the parameter object's formname.
    static QString GetSortOrder(const clsGlobalParam& param, const QString& table);

    // The close-time pair: every row keyed (the basic-aid district looked up by
    // the global object's county and district), and the certificate number of
    // the rows in their present order.
    static void genRecCertKey(const clsGlobalParam& param, Recordset& rs, const QString& table);
    static qint32 genFormCertKey(Recordset& rs);

    // "0" put in front up to 8 characters; an empty or blank text unchanged.
    static QString GetCertKeyFormatted(const QString& text);
    // A certificate number as eight upper-case hexadecimal digits.
    static QString certificateText(qint32 certificate);
    // The number back from its hexadecimal text: each character counts by its
    // place from the right, characters that are no hexadecimal digit add
    // nothing, and the sum wraps at 2^32. Null or empty gives 0.
    static qint32 certificateFromText(const QString& text);
};
