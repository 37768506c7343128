#pragma once

#include <QString>
#include <QVariantList>

class Database;

// The query whose rows a form's report prints: the form's rows for one LEA,
// fiscal year and period, joined with the LEA's row of TKM_LEAS for the same
// fiscal year. The LEA table's columns that the form's table also has come
// back named "tkm_leas.<column>". The table comes from the designer factory's
// table of codes and must be a table of the schema; values are parameters.
struct ReportQuery {
    QString sql;
    QVariantList params;

    struct Keys {
        int year = 0;
        int county = 0;
        int period = 0;
        int district = 0;
        int school = 0;
    };

    // formCode and table may both become "ATTCSBGCOEADA" (the ADA allocation
    // choice). Throws DbError for a code without a table or a table the
    // schema does not have.
    static ReportQuery BuildReportSQL(Database& db, QString& formCode, QString& table, const Keys& keys,
                                      bool summary, int printChoice);
};
