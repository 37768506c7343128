#pragma once

#include <QString>
#include <QVariantList>

class clsGlobalParam;

// The close-time status path of screens that write their rows one at a time:
// re-reads the form's rows in the user's scope, keys them, counts them, takes
// the certificate number and writes the status row, then hands the main
// window back with its forms grid reloaded.
class FormClose {
public:
    // A condition with its bound values, beginning with " Where ".
    struct Condition {
        QString text;
        QVariantList params;
    };

    // Keys and status in one transaction; CertKey and NumRecord of the copy
    // hold the form's certificate number and row count afterwards. Errors go
    // to the error box; the main window is enabled and refreshed in any case.
    static void OnFormClose(clsGlobalParam& param);
    // The same keys, certificate number and status row without the error box
    // and the grid refresh, in a savepoint of its own so that it joins the
    // caller's transaction. Throws DbError.
    static void KeyRowsAndWriteStatus(clsGlobalParam& param);
    // Period, year and county, with the district and school as the logon and
    // working groups ask.
    static Condition GetWhereClause(const clsGlobalParam& param);
    // The query that re-reads the form's rows, in key order.
    static Condition dataQuery(const clsGlobalParam& param);
    // Counts and certificate number into the form's status row (added when
    // missing); each date only when it is not empty. Throws DbError.
    static void UpdateFormStatus(const clsGlobalParam& param);
};
